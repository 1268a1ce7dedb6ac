/*
 * Sorts SDL's events into calls on the engine: clicks and touches become points through
 * PointerSpace, keys are matched by scancode, and closing or fullscreen goes back to the caller as
 * a WindowAction. Fingers take two paths: a new one is queued as a press at once, and its state is
 * also kept in fingers_ for QueueTouches to hand over.
 */
#include "desktop/input_router.h"

#include <algorithm>

#include "engine/engine.h"

namespace {

Key KeyOf(const SDL_Keysym& keysym) {
  const SDL_Scancode code = keysym.scancode;
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return 'A' + (code - SDL_SCANCODE_A);
  // SDL numbers the digit keys 1 to 9 and then 0, so 0 cannot join this range and has its own case
  // below.
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return '1' + (code - SDL_SCANCODE_1);
  switch (code) {
    case SDL_SCANCODE_0:
      return '0';
    case SDL_SCANCODE_ESCAPE:
      return kKeyEscape;
    // Shift+Tab goes back, as in any window.
    case SDL_SCANCODE_TAB:
      return (keysym.mod & KMOD_SHIFT) ? kKeyUp : kKeyTab;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return kKeyEnter;
    case SDL_SCANCODE_SPACE:
      return kKeySpace;
    case SDL_SCANCODE_LEFT:
      return kKeyLeft;
    case SDL_SCANCODE_RIGHT:
      return kKeyRight;
    case SDL_SCANCODE_UP:
      return kKeyUp;
    case SDL_SCANCODE_DOWN:
      return kKeyDown;
    default:
      return kKeyNone;
  }
}

}  // namespace

InputRouter::WindowAction InputRouter::Handle(const SDL_Event& event, const PointerSpace& space,
                                              Engine& engine) {
  switch (event.type) {
    case SDL_QUIT:
      return WindowAction::kClose;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches arrive as finger events; SDL's copies of them as mouse events would be a
      // second press for one tap.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      const Point2 at =
          space.FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        engine.SetPointing(Pointing::kMouse);
        engine.QueuePointerDown(at.x, at.y);
      } else {
        engine.QueuePointerUp(at.x, at.y);
      }
      break;
    }
    case SDL_FINGERDOWN:
      FingerDown(event.tfinger, space, engine);
      break;
    case SDL_FINGERMOTION:
      FingerMoved(event.tfinger, space);
      break;
    case SDL_FINGERUP:
      FingerUp(event.tfinger, space, engine);
      break;
    case SDL_KEYDOWN: {
      // A held key sends repeats; dropping them makes one press one key, and keeps a held F11 from
      // flipping the window back and forth.
      if (event.key.repeat) break;
      if (event.key.keysym.scancode == SDL_SCANCODE_F11) return WindowAction::kToggleFullscreen;
      const Key key = KeyOf(event.key.keysym);
      if (key != kKeyNone) engine.QueueKey(key);
      break;
    }
    default:
      break;
  }
  return WindowAction::kNone;
}

void InputRouter::FingerDown(const SDL_TouchFingerEvent& event, const PointerSpace& space,
                             Engine& engine) {
  const Point2 at = space.FromTouch(event.x, event.y);
  engine.SetPointing(Pointing::kTouch);
  if (!fingers_.Down(static_cast<long>(event.fingerId), at)) return;  // not a new finger
  // Every finger presses what it lands on; the first of them is also the pointer that holds
  // and clicks buttons, as the mouse does.
  if (pointer_finger_down_) {
    // A press without the pointer, so this finger's lifting queues no pointer release.
    engine.QueuePressAt(at.x, at.y);
    return;
  }
  engine.QueuePointerDown(at.x, at.y);
  // The role is not passed on to fingers already down. If A holds the pointer, B lands and A
  // lifts, B stays a plain touch and the next finger to land becomes the pointer.
  pointer_finger_down_ = true;
  pointer_finger_ = event.fingerId;
}

void InputRouter::FingerMoved(const SDL_TouchFingerEvent& event, const PointerSpace& space) {
  // Motion changes only the tracked finger; the engine hears of it with the next QueueTouches.
  fingers_.Move(static_cast<long>(event.fingerId), space.FromTouch(event.x, event.y));
}

void InputRouter::FingerUp(const SDL_TouchFingerEvent& event, const PointerSpace& space,
                           Engine& engine) {
  const Point2 at = space.FromTouch(event.x, event.y);
  fingers_.Up(static_cast<long>(event.fingerId), at, false);
  // Only the finger that made the pointer press may release it, or lifting a second finger would
  // end the first one's hold.
  if (pointer_finger_down_ && pointer_finger_ == event.fingerId) {
    pointer_finger_down_ = false;
    engine.QueuePointerUp(at.x, at.y);
  }
}

void InputRouter::QueueTouches(Engine& engine) {
  if (fingers_.empty()) return;
  engine.QueueTouches(fingers_.TakeFrame());
}
