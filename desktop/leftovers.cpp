/*
 * Deletes files left by processes that no longer exist: the caller's function reads a process id
 * from each name, and a file goes only if that process is gone.
 */
#include "desktop/leftovers.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

namespace {

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Signal 0 only tests for existence. EPERM means the process runs under another user, so only
// ESRCH counts as gone; ids of zero or below would address process groups.
bool Gone(pid_t pid) { return pid > 0 && pid != getpid() && kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

std::optional<pid_t> PidAfter(std::string_view name, std::string_view head, bool numbered) {
  if (!name.starts_with(head)) return std::nullopt;
  std::string_view rest = name.substr(head.size());
  std::string_view digits = rest;
  if (numbered) {
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !AllDigits(rest.substr(dash + 1))) return std::nullopt;
    digits = rest.substr(0, dash);
  }
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  // from_chars accepts a minus sign, which AllDigits refuses, and reports an id too large for
  // pid_t through `error`.
  if (!AllDigits(digits) || error != std::errc() || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return pid;
}

void RemoveLeftovers(const std::string& folder, const LeftoverPid& pid_of) {
  DIR* entries = opendir(folder.c_str());
  if (!entries) return;
  while (const dirent* entry = readdir(entries)) {
    const std::optional<pid_t> pid = pid_of(entry->d_name);
    if (!pid || !Gone(*pid)) continue;
    const std::string path = folder + "/" + entry->d_name;
    struct stat file {};
    if (lstat(path.c_str(), &file) == 0 && S_ISREG(file.st_mode)) unlink(path.c_str());
  }
  closedir(entries);
}
