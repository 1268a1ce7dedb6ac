#pragma once

#include <memory>
#include <string>

#include "desktop/font_finder.h"
#include "desktop/game_window.h"

// The game's window as the window benchmarks open it: 1280 x 720, with the game's font.
inline std::unique_ptr<GameWindow> OpenBenchWindow(bool vsync, std::string* error) {
  const std::string font = FindLabelFont(error);
  if (font.empty()) return nullptr;
  GameWindow::Settings settings;
  settings.width = 1280;
  settings.height = 720;
  settings.vsync = vsync;
  return GameWindow::Open(settings, font, error);
}
