#include "desktop/progress_transfer.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "sim/progress_document.h"
#include "sim/session.h"

namespace {

Session::Options OnFile(const std::string& store_path) {
  Session::Options options;
  options.store_path = store_path;
  return options;
}

}  // namespace

int ExportProgressFile(const std::string& store_path, const std::string& file) {
  Session session(OnFile(store_path), std::cerr);
  const std::string document = ExportProgress(session.store(), session.history());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << document;
  out.close();
  if (!out) {
    std::cerr << "sharik: cannot write " << file << "\n";
    return 1;
  }
  return 0;
}

int ImportProgressFile(const std::string& store_path, const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in || in.bad()) {
    std::cerr << "sharik: cannot import " << file << ": the file cannot be read\n";
    return 2;
  }
  Session session(OnFile(store_path), std::cerr);
  std::string error;
  if (!ImportProgress(text.str(), session.engine().screens().Names(), session.store(),
                      session.history(), &error)) {
    std::cerr << "sharik: cannot import " << file << ": " << error << "\n";
    return 2;
  }
  return 0;
}
