#include "desktop/game_window.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

constexpr float kDefaultWidth = 1280.0f;
constexpr float kDefaultHeight = 720.0f;

// The default size: 1280 x 720, smaller where the screen is (keeping 16:9).
void FitToScreen(int* width, int* height) {
  float scale = 1.0f;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    // Takes the tighter of the two limits: a usable area of 1366 x 768 gives min(1, 0.9605, 0.96)
    // = 0.96, so a window of 1228 x 691. If the bounds cannot be read, the scale stays 1.
    scale = std::min({1.0f, static_cast<float>(usable.w) * 0.9f / kDefaultWidth,
                      static_cast<float>(usable.h) * 0.9f / kDefaultHeight});
  }
  *width = std::max(static_cast<int>(kDefaultWidth * scale), 160);
  *height = std::max(static_cast<int>(kDefaultHeight * scale), 90);
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const Settings& settings, const std::string& font_file,
                                             std::string* error) {
  // A finger is a finger and the mouse is the mouse: neither pretends to be the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // A windowed game has no reason to switch the desktop's compositor off.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // SDL falls back on a window that nobody sees when there is no display; that is only
  // wanted when asked for by name (SDL_VIDEODRIVER=offscreen).
  const bool driver_named = std::getenv("SDL_VIDEODRIVER") != nullptr;
  if (!driver_named && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    *error = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return nullptr;
  }
  // The desktop ties the window to the game's menu entry, and so to its icon, by the entry's
  // id as the window's class (X11) or app id (Wayland), which SDL reads from these (a player's
  // own settings of them stand).
  setenv("SDL_VIDEO_X11_WMCLASS", SHARIK_APP_ID, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", SHARIK_APP_ID, 0);
  // Only the kind of display that is there: trying the other one fails with its own noise.
  if (!driver_named && !std::getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (!driver_named && !std::getenv("DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    *error = std::string("no display to open a window on (") + SDL_GetError() + ")";
    return nullptr;
  }
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (!driver_named && (driver == "offscreen" || driver == "dummy")) {
    SDL_Quit();
    *error = "no display to open a window on (" + driver + " is all SDL found)";
    return nullptr;
  }
  std::unique_ptr<GameWindow> window(new GameWindow());
  int width = settings.width;
  int height = settings.height;
  if (width <= 0 || height <= 0) FitToScreen(&width, &height);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window->window_ = SDL_CreateWindow("sharik", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     width, height, flags);
  if (!window->window_) {
    *error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window->window_, 160, 90);
  const Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  window->renderer_ = SDL_CreateRenderer(
      window->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
  if (!window->renderer_) {
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!window->renderer_) {
    *error = std::string("cannot draw in the window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info;
  window->vsync_ = SDL_GetRendererInfo(window->renderer_, &info) == 0 &&
                   (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  window->painter_ = std::make_unique<Painter>(window->renderer_, font_file);
  if (!window->painter_->Load(error)) return nullptr;
  return window;
}

// The painter draws through the renderer and the capture texture belongs to it, so both go first;
// the window and SDL itself follow.
GameWindow::~GameWindow() {
  painter_.reset();
  if (capture_) SDL_DestroyTexture(capture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void GameWindow::OutputSize(int* width, int* height) const {
  // Falls back on the window's size, which on a high-density screen can be smaller than the output
  // in pixels.
  if (SDL_GetRendererOutputSize(renderer_, width, height) != 0)
    SDL_GetWindowSize(window_, width, height);
}

Viewport GameWindow::viewport() const {
  int width = 0;
  int height = 0;
  OutputSize(&width, &height);
  return Viewport(width, height);
}

// Mouse positions come in window units while the viewport is in output pixels, so the ratio joins
// the two: a window 1280 wide with an output of 2560 gives 2.0. A window of zero size keeps the
// default ratios, which avoids dividing by zero.
PointerSpace GameWindow::pointer_space() const {
  int window_width = 0;
  int window_height = 0;
  SDL_GetWindowSize(window_, &window_width, &window_height);
  int width = 0;
  int height = 0;
  OutputSize(&width, &height);
  PointerSpace space;
  space.viewport = Viewport(width, height);
  if (window_width > 0 && window_height > 0) {
    space.output_per_window_x = static_cast<float>(width) / static_cast<float>(window_width);
    space.output_per_window_y = static_cast<float>(height) / static_cast<float>(window_height);
  }
  return space;
}

void GameWindow::ToggleFullscreen() {
  // This flag includes SDL's plain fullscreen bit, so either kind of fullscreen counts.
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void GameWindow::Draw(const DisplayList& list) { painter_->Draw(list); }

void GameWindow::Flush() { SDL_RenderFlush(renderer_); }

void GameWindow::Present() { SDL_RenderPresent(renderer_); }

bool GameWindow::Capture(const DisplayList& list, int* width, int* height,
                         std::vector<std::uint8_t>* rgba, std::string* error) {
  OutputSize(width, height);
  return Render(list, *width, *height, rgba, error);
}

bool GameWindow::Render(const DisplayList& list, int width, int height,
                        std::vector<std::uint8_t>* rgba, std::string* error) {
  // The texture is reused while the size stays the same. After a failed creation it is null, so
  // the next call tries again.
  if (!capture_ || capture_width_ != width || capture_height_ != height) {
    if (capture_) SDL_DestroyTexture(capture_);
    capture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width,
                                 height);
    capture_width_ = width;
    capture_height_ = height;
  }
  if (!capture_ || SDL_SetRenderTarget(renderer_, capture_) != 0) {
    *error = std::string("cannot draw off the screen: ") + SDL_GetError();
    return false;
  }
  painter_->Draw(list);
  rgba->resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  // The pixels must be read while the texture is still the target. The result is checked only
  // after the target is back on the window, or a failed read would leave later frames going into
  // the texture.
  const int failed =
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba->data(), width * 4);
  SDL_SetRenderTarget(renderer_, nullptr);
  if (failed != 0) {
    *error = std::string("cannot read the frame back: ") + SDL_GetError();
    return false;
  }
  return true;
}
