#pragma once

#include <memory>
#include <string>

#include "desktop/font_finder.h"
#include "desktop/game_window.h"

// The game's window as the window benchmarks open it: 1280 x 720 (or another size: 720 x 1280
// held upright), with the game's font.
inline std::unique_ptr<GameWindow> OpenBenchWindow(bool vsync, std::string* error, int width = 1280,
                                                   int height = 720) {
  const std::string font = FindLabelFont(error);
  if (font.empty()) return nullptr;
  GameWindow::Settings settings;
  settings.width = width;
  settings.height = height;
  settings.vsync = vsync;
  return GameWindow::Open(settings, font, error);
}
