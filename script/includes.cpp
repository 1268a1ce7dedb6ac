/*
 * Keeps track of the files that nested includes are reading and have finished, and opens new ones
 * through a replaceable opener. Start pushes a file on reading_ and Done moves the innermost one
 * to done_, so each kRead needs one Done, innermost first. Files are told apart by identity, while
 * messages and line names keep the path as given.
 */
#include "script/includes.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "script/script_source.h"

namespace {

// What tells two paths of one file apart from two files: the path with its links and dots
// resolved, as far as the file is there.
std::string Identity(const std::string& path) {
  std::error_code ignored;
  // With an error code a failure gives an empty path instead of throwing, and the path as written
  // then serves.
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ignored);
  return resolved.empty() ? path : resolved.string();
}

}  // namespace

std::unique_ptr<std::istream> Includes::OpenFile(const std::string& path, std::string* error) {
  auto file = std::make_unique<std::ifstream>();
  if (!OpenScript(path, file.get(), error, "the included file")) return nullptr;
  return file;
}

Includes::Includes(std::string main, Opener opener)
    : main_(std::move(main)), opener_(std::move(opener)) {
  if (!main_.empty()) reading_.push_back({main_, Identity(main_)});
}

std::string Includes::Beside(const std::string* from, const std::string& file) const {
  // An absolute `file` replaces the folder when the two are joined.
  const std::filesystem::path folder = std::filesystem::path(from ? *from : main_).parent_path();
  return (folder / file).lexically_normal().string();
}

Includes::Enter Includes::Start(const std::string& path, std::unique_ptr<std::istream>* in,
                                const std::string** name, std::string* error) {
  const std::string identity = Identity(path);
  const auto reading = std::find_if(reading_.begin(), reading_.end(),
                                    [&](const Reading& file) { return file.identity == identity; });
  if (reading != reading_.end()) {
    *error = "an include cycle:";
    for (auto at = reading; at != reading_.end(); ++at) *error += " " + at->path + " ->";
    *error += " " + path;
    return Enter::kRefused;
  }
  if (done_.count(identity)) return Enter::kReadBefore;
  // The main script does not count: 17 entries with a main are 16 includes, so one more is
  // refused.
  const std::size_t included = reading_.size() - (main_.empty() ? 0 : 1);
  if (included >= kDeepestInclude) {
    *error = "includes nest at most " + std::to_string(kDeepestInclude) + " deep";
    return Enter::kRefused;
  }
  *in = opener_(path, error);
  if (!*in) return Enter::kRefused;
  // Recorded only once it is open, so a refused file leaves no trace.
  reading_.push_back({path, identity});
  names_.push_back(path);
  *name = &names_.back();
  return Enter::kRead;
}

void Includes::Done() {
  done_.insert(reading_.back().identity);
  reading_.pop_back();
}
