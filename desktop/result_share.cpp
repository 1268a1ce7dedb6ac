#include "desktop/result_share.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "desktop/game_window.h"
#include "desktop/pictures_dir.h"
#include "desktop/png_writer.h"
#include "desktop/replace_file.h"
#include "draw/share_picture.h"

namespace {

// Puts the encoded picture at `name` in `folder`, or at "NAME-2.png" and on where a file has
// that name already: the file is written beside its place and then linked there, which fails
// rather than replace a file that appeared meanwhile. The path, or empty with the reason.
std::string SaveUnderFreeName(const std::string& folder, const std::string& name,
                              const std::vector<std::uint8_t>& png, std::string* error) {
  const std::string partial = folder + "/." + name + ".partial-" + std::to_string(getpid());
  // A new file of its own: never one that a link planted under that name points to.
  const int fd = open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  bool written = fd >= 0 && WriteAll(fd, {reinterpret_cast<const char*>(png.data()), png.size()});
  if (fd >= 0 && close(fd) != 0) written = false;
  std::string path;
  if (written) {
    const std::string stem = name.substr(0, name.rfind('.'));
    const std::string extension = name.substr(stem.size());
    for (int i = 1; i < 1000; ++i) {
      const std::string candidate =
          folder + "/" + (i == 1 ? name : stem + "-" + std::to_string(i) + extension);
      if (link(partial.c_str(), candidate.c_str()) == 0) {
        path = candidate;
        break;
      }
      if (errno != EEXIST) break;
    }
  }
  if (path.empty()) *error = "cannot write a picture in " + folder + ": " + std::strerror(errno);
  unlink(partial.c_str());
  return path;
}

}  // namespace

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
