#pragma once

#include <emscripten/html5.h>

#include <optional>

#include "draw/viewport.h"
#include "engine/fingers.h"

class Engine;

// The page's pointer input for the engine, as in the window build: every finger reaches the
// engine's touch list; a finger going down is a press at that point, and the lifting of the
// last finger that went down is the release that clicks a button there. The left mouse button
// does the same on a desktop browser. Handled events have their default prevented, so that a
// tap never also fires an emulated mouse press, nor scrolls or zooms the page. Tab (Shift+Tab
// as Up), Enter, Space and the arrows reach the game as keys, for its focus, and do nothing
// else on the page.
class PageInput {
 public:
  explicit PageInput(Engine& engine) : engine_(engine) {}
  PageInput(const PageInput&) = delete;
  PageInput& operator=(const PageInput&) = delete;

  // Listens on the canvas (a CSS selector) and, for the mouse coming up and the keys, on the
  // window.
  void Listen(const char* canvas);
  // The canvas as it is now: its viewport in pixels and pixels per CSS pixel.
  void SetSpace(const Viewport& viewport, float pixels_per_css_pixel);
  // Hands the engine the touches of the next frame; call once a frame, before it steps.
  void QueueTouches();

 private:
  static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
  static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
  static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
  void Touch(int type, const EmscriptenTouchPoint& point);
  Point2 ToWorld(long client_x, long client_y) const;

  Engine& engine_;
  Viewport viewport_{1, 1};
  float pixels_per_css_pixel_ = 1.0f;
  Fingers fingers_;
  std::optional<long> pointer_finger_;  // the finger whose lifting is the release
  bool mouse_down_ = false;
};
