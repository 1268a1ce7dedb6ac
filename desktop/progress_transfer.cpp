#include "desktop/progress_transfer.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "game/file_stores.h"
#include "game/progress_document.h"
#include "game/settings.h"
#include "screens/catalog.h"

int ExportProgressFile(const std::string& store_path, const std::string& file) {
  GameStores stores = OpenFileStores(store_path, std::cerr);
  const Settings settings(std::move(stores.settings));
  const std::string document = ExportProgress(*stores.saved, settings, *stores.history);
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
  GameStores stores = OpenFileStores(store_path, std::cerr);
  Settings settings(std::move(stores.settings));
  std::string error;
  if (!ImportProgress(text.str(), GameScreens().Names(), *stores.saved, settings, *stores.history,
                      &error)) {
    std::cerr << "sharik: cannot import " << file << ": " << error << "\n";
    return 2;
  }
  return 0;
}
