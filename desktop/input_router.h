#pragma once

#include <SDL.h>

#include <vector>

#include "desktop/pointer_space.h"
#include "engine/fingers.h"
#include "engine/input.h"

class Engine;

// Turns SDL's events into the engine's input: the left mouse button or a finger going down is
// a press at that point; the mouse and the first finger down also hold and click buttons, by
// coming up inside them; the fingers on the screen make each frame's touch list; letter and digit
// keys (by their place on the keyboard, whatever the layout) reach the game as keys, and so do
// Tab (Shift+Tab as Up), Enter, Space and the arrows, which work the keyboard's focus; Escape
// goes back.
class InputRouter {
 public:
  // What the window itself must do about an event.
  enum class WindowAction { kNone, kClose, kToggleFullscreen };

  WindowAction Handle(const SDL_Event& event, const PointerSpace& space, Engine& engine);
  // Hands the engine this frame's touches; call once a frame, before it steps.
  void QueueTouches(Engine& engine);

 private:
  void FingerDown(const SDL_TouchFingerEvent& event, const PointerSpace& space, Engine& engine);
  void FingerMoved(const SDL_TouchFingerEvent& event, const PointerSpace& space);
  void FingerUp(const SDL_TouchFingerEvent& event, const PointerSpace& space, Engine& engine);

  Fingers fingers_;
  // The first finger down, while it stays down: its lifting is the pointer's release.
  bool pointer_finger_down_ = false;
  SDL_FingerID pointer_finger_ = 0;
};
