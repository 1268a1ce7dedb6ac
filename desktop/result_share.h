#pragma once

#include <unistd.h>

#include <cstdint>
#include <span>
#include <string>

#include "engine/host.h"

class GameWindow;

// The window's sharing of a result: its picture (draw/share_picture.h) drawn off the screen by
// the window and saved as a PNG file in `folder` (desktop/pictures_dir.h), under a name that no
// file there has yet. The panel is told the file's path, the home folder written "~".
class WindowSharer : public Host {
 public:
  WindowSharer(std::string folder, const char* home);
  void SetWindow(GameWindow* window) { window_ = window; }

  void OpenUrl(const std::string&) override {}
  void Quit() override {}
  bool OffersSharing() const override { return window_ != nullptr; }
  ShareOutcome ShareResult(const ResultPicture& picture) override;

 private:
  GameWindow* window_ = nullptr;
  std::string folder_;
  std::string home_;
};

// How a file is linked under a second name (link(2)); a test gives one as a file system without
// hard links has it.
using LinkFile = int (*)(const char* from, const char* to);

// Saves `bytes` as `name` in `folder`, or as "NAME-2.png" and on where a file has that name
// already, and never over a file that is there: the file is written beside its place and linked
// there whole, or, on a file system without hard links (FAT, exFAT), made under its name only
// where there is none and written there. Removes first what a share that was killed left there.
// The path, or empty with the reason in `error`.
std::string SaveUnderFreeName(const std::string& folder, const std::string& name,
                              std::span<const std::uint8_t> bytes, std::string* error,
                              LinkFile link_file = ::link);
