/*
 * Puts new text in a file's place by way of a temporary one in the same folder, since a rename
 * cannot cross file systems. Until the rename the target is untouched, so a failure before it only
 * has to remove the temporary. A device or pipe gets the bytes directly through the same write
 * loop, and may have taken part of them when that fails.
 */
#include "desktop/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "desktop/leftovers.h"

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t wrote = write(fd, text.data(), text.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    // A write may take fewer bytes than asked; the rest goes round again.
    text.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return true;
}

namespace {

// "a" gives ".", "/a" gives "/", "/x/a" gives "/x".
std::string Folder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool ReplaceFile(const std::string& path, std::string_view text, std::string* error) {
  const auto failed = [error](const char* what) {
    *error = std::string(what) + ": " + std::strerror(errno);
    return false;
  };
  struct stat old {};
  const bool exists = stat(path.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) {
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return failed("cannot open it");
    // The reason is taken from errno before close can change it.
    const bool wrote = WriteAll(fd, text) || failed("cannot write it");
    close(fd);
    return wrote;
  }
  // The file a link names is the one replaced, so that the link still leads to it.
  std::string target = path;
  if (char resolved[PATH_MAX]; exists && realpath(path.c_str(), resolved)) target = resolved;
  // What an earlier run that was killed while it wrote left beside it goes first.
  const std::string head = target.substr(target.rfind('/') + 1) + ".tmp-";
  RemoveLeftovers(Folder(target),
                  [&head](std::string_view name) { return PidAfter(name, head, true); });
  std::string temporary;
  int fd = -1;
  // A name already in use moves on to the next number; another error ends the search.
  for (int n = 0; fd < 0 && n < 100; ++n) {
    temporary = target + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(n);
    fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return failed("cannot make a file beside it");
  // The umask may have cut the mode given to open; this sets the old bits exactly.
  if (exists) fchmod(fd, old.st_mode & 07777);
  // Flushed before the rename, or a crash could leave the name on a file without its bytes.
  bool ok = WriteAll(fd, text) && fsync(fd) == 0;
  std::string problem = ok ? "" : std::strerror(errno);
  if (close(fd) != 0 && ok) {
    ok = false;
    problem = std::strerror(errno);
  }
  if (ok && rename(temporary.c_str(), target.c_str()) != 0) {
    ok = false;
    problem = std::strerror(errno);
  }
  if (!ok) {
    unlink(temporary.c_str());
    *error = "cannot write it: " + problem;
    return false;
  }
  // The rename itself is made lasting too.
  if (const int folder = open(Folder(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      folder >= 0) {
    fsync(folder);
    close(folder);
  }
  return true;
}
