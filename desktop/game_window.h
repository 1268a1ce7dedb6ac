#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "desktop/painter.h"
#include "desktop/pointer_space.h"
#include "draw/display_list.h"
#include "draw/viewport.h"

// The window: SDL's video, one renderer drawing at the output's pixel size (sharp on
// high-density screens), and the presenting of frames.
class GameWindow {
 public:
  struct Settings {
    int width = 0;  // 0: fits the screen
    int height = 0;
    bool fullscreen = false;
    bool vsync = true;
  };

  // Null, with the reason in `error`, when there is no display or no renderer.
  static std::unique_ptr<GameWindow> Open(const Settings& settings, const std::string& font_file,
                                          std::string* error);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // The field on the output as it is now (the window may have been resized).
  Viewport viewport() const;
  // How pointer and finger positions map onto the world now.
  PointerSpace pointer_space() const;
  void ToggleFullscreen();

  // Draws the frame, then shows it.
  void Draw(const DisplayList& list);
  void Present();
  // Has the renderer carry out what was drawn now, rather than at the next Present.
  void Flush();
  // The pixels of a frame, four bytes a pixel (red, green, blue, alpha), rows from the top: the
  // list is drawn again, off the screen, at the output's size. Given the list last presented,
  // that is the presented frame, pixel for pixel.
  bool Capture(const DisplayList& list, int* width, int* height, std::vector<std::uint8_t>* rgba,
               std::string* error);
  // The pixels of a list drawn off the screen at a size of its own (a shared result's picture).
  bool Render(const DisplayList& list, int width, int height, std::vector<std::uint8_t>* rgba,
              std::string* error);
  // Whether presenting waits for the screen's refresh.
  bool vsync() const { return vsync_; }

 private:
  GameWindow() = default;
  void OutputSize(int* width, int* height) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Painter> painter_;
  bool vsync_ = false;
  SDL_Texture* capture_ = nullptr;  // made for the first capture, kept for the next ones
  int capture_width_ = 0;
  int capture_height_ = 0;
};
