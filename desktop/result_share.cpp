#include "desktop/result_share.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "desktop/game_window.h"
#include "desktop/leftovers.h"
#include "desktop/pictures_dir.h"
#include "desktop/png_writer.h"
#include "desktop/replace_file.h"
#include "draw/share_picture.h"

namespace {

bool IsDigits(std::string_view text, std::size_t count) {
  if (text.size() != count) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The process id of a share's file that a kill left half-written:
// ".sharik-YYYYMMDD-HHMMSS.png.partial-PID".
std::optional<pid_t> PartialPid(std::string_view name) {
  constexpr std::string_view kStart = ".sharik-";
  constexpr std::string_view kEnd = ".png.partial-";
  const std::size_t end = name.find(kEnd);
  if (!name.starts_with(kStart) || end != kStart.size() + 15) return std::nullopt;
  const std::string_view stamp = name.substr(kStart.size(), 15);
  if (!IsDigits(stamp.substr(0, 8), 8) || stamp[8] != '-' || !IsDigits(stamp.substr(9), 6)) {
    return std::nullopt;
  }
  return PidAfter(name.substr(end), kEnd, false);
}

// The names a picture may take in its folder, the first free one of them: NAME, NAME-2, ...
std::string Candidate(const std::string& folder, const std::string& name, int i) {
  const std::string stem = name.substr(0, name.rfind('.'));
  const std::string extension = name.substr(stem.size());
  return folder + "/" + (i == 1 ? name : stem + "-" + std::to_string(i) + extension);
}
constexpr int kMostCandidates = 1000;

// Where a file system has no hard links: the first name that no file has is made, never
// opened where one is, and the bytes written there. A file not written whole goes again.
std::string CreateUnderFreeName(const std::string& folder, const std::string& name,
                                std::span<const std::uint8_t> bytes) {
  for (int i = 1; i < kMostCandidates; ++i) {
    const std::string candidate = Candidate(folder, name, i);
    const int fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) break;
    bool written = WriteAll(fd, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    if (close(fd) != 0) written = false;
    if (written) return candidate;
    const int failure = errno;
    unlink(candidate.c_str());
    errno = failure;
    break;
  }
  return {};
}

}  // namespace

std::string SaveUnderFreeName(const std::string& folder, const std::string& name,
                              std::span<const std::uint8_t> bytes, std::string* error,
                              LinkFile link_file) {
  RemoveLeftovers(folder, PartialPid);
  const std::string partial = folder + "/." + name + ".partial-" + std::to_string(getpid());
  // A new file of its own: never one that a link planted under that name points to.
  const int fd = open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  bool written =
      fd >= 0 && WriteAll(fd, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  if (fd >= 0 && close(fd) != 0) written = false;
  std::string path;
  bool no_links = false;
  if (written) {
    // Linked there, which fails rather than replace a file that appeared meanwhile.
    for (int i = 1; i < kMostCandidates; ++i) {
      const std::string candidate = Candidate(folder, name, i);
      if (link_file(partial.c_str(), candidate.c_str()) == 0) {
        path = candidate;
        break;
      }
      no_links = errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS;
      if (errno != EEXIST) break;
    }
  }
  const int failure = errno;
  unlink(partial.c_str());
  errno = failure;
  if (no_links) path = CreateUnderFreeName(folder, name, bytes);
  if (path.empty()) *error = "cannot write a picture in " + folder + ": " + std::strerror(errno);
  return path;
}

WindowSharer::WindowSharer(std::string folder, const char* home)
    : folder_(std::move(folder)), home_(home ? home : "") {}

ShareOutcome WindowSharer::ShareResult(const ResultPicture& picture) {
  if (!window_) return {};
  std::vector<std::uint8_t> rgba;
  std::string error;
  if (!window_->Render(SharePicture(picture), kSharePictureWidth, kSharePictureHeight, &rgba,
                       &error)) {
    return {ShareOutcome::Kind::kFailed, error};
  }
  const std::vector<std::uint8_t> png =
      EncodePng(kSharePictureWidth, kSharePictureHeight, rgba, &error);
  const std::string path =
      png.empty() ? std::string() : SaveUnderFreeName(folder_, picture.file_name, png, &error);
  if (path.empty()) return {ShareOutcome::Kind::kFailed, error};
  return {ShareOutcome::Kind::kSaved, ShownPath(path, home_.c_str())};
}
