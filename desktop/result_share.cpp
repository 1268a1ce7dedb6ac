#include "desktop/result_share.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "desktop/game_window.h"
#include "desktop/pictures_dir.h"
#include "desktop/png_writer.h"
#include "draw/share_picture.h"

namespace {

// The file's name, or "NAME-2.png" and on where a file has it already.
std::string FreePath(const std::string& folder, const std::string& name) {
  const std::string stem = name.substr(0, name.rfind('.'));
  const std::string extension = name.substr(stem.size());
  std::string path = folder + "/" + name;
  std::error_code failure;
  for (int i = 2; std::filesystem::exists(path, failure) && i < 1000; ++i) {
    path = folder + "/" + stem + "-" + std::to_string(i) + extension;
  }
  return path;
}

}  // namespace

WindowSharer::WindowSharer(std::string folder, const char* home)
    : folder_(std::move(folder)), home_(home ? home : "") {}

ShareOutcome WindowSharer::ShareResult(const ResultPicture& picture) {
  if (!window_) return {};
  std::vector<std::uint8_t> rgba;
  std::string error;
  const std::string path = FreePath(folder_, picture.file_name);
  if (!window_->Render(SharePicture(picture), kSharePictureWidth, kSharePictureHeight, &rgba,
                       &error) ||
      !WritePng(path, kSharePictureWidth, kSharePictureHeight, rgba, &error)) {
    return {ShareOutcome::Kind::kFailed, error};
  }
  return {ShareOutcome::Kind::kSaved, ShownPath(path, home_.c_str())};
}
