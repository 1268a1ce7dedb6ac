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
    // Draws each frame into a texture kept after presenting, so that it can be read back.
    bool keep_frame = false;
  };

  // Null, with the reason in `error`, when there is no display or no renderer; `no_display`
  // tells the first apart.
  static std::unique_ptr<GameWindow> Open(const Settings& settings, const std::string& font_file,
                                          std::string* error, bool* no_display);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // The field on the output as it is now (the window may have been resized).
  Viewport viewport() const;
  // How pointer and finger positions map onto the world now.
  PointerSpace pointer_space() const;
  void ToggleFullscreen();

  void Present(const DisplayList& list);
  // The last presented frame, four bytes a pixel (red, green, blue, alpha), rows from the top;
  // only with `keep_frame`.
  bool ReadFrame(int* width, int* height, std::vector<std::uint8_t>* rgba, std::string* error);
  // Whether presenting waits for the screen's refresh.
  bool vsync() const { return vsync_; }

 private:
  GameWindow() = default;
  void OutputSize(int* width, int* height) const;
  bool EnsureFrameTexture(int width, int height);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Painter> painter_;
  bool keep_frame_ = false;
  bool vsync_ = false;
  SDL_Texture* frame_ = nullptr;
  int frame_width_ = 0;
  int frame_height_ = 0;
};
