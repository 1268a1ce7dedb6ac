#pragma once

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
