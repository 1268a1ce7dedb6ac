#include "web/page_input.h"

#include <emscripten.h>

#include <cstring>

#include "engine/engine.h"

namespace {

// Far outside the field: a release there lets go of a held button without clicking it.
constexpr float kNowhere = 1.0e6f;

// The game's key for a browser's key name; kKeyNone for the keys the page leaves alone.
Key KeyOf(const EmscriptenKeyboardEvent& event) {
  static constexpr std::pair<const char*, Key> kKeys[] = {
      {"Tab", kKeyTab},        {"Enter", kKeyEnter},      {" ", kKeySpace},
      {"ArrowLeft", kKeyLeft}, {"ArrowRight", kKeyRight}, {"ArrowUp", kKeyUp},
      {"ArrowDown", kKeyDown}, {"Escape", kKeyEscape}};
  for (const auto& [name, key] : kKeys) {
    if (std::strcmp(event.key, name) != 0) continue;
    return key == kKeyTab && event.shiftKey ? kKeyUp : key;
  }
  return kKeyNone;
}

}  // namespace

void PageInput::Listen(const char* canvas) {
  // Until the first press, the device's main pointer tells how the player presses: a fine
  // one is a mouse, anything else a finger.
  const bool fine = EM_ASM_INT(
      { return window.matchMedia && window.matchMedia('(pointer: fine)').matches ? 1 : 0; });
  engine_.SetPointing(fine ? Pointing::kMouse : Pointing::kTouch);
  emscripten_set_touchstart_callback(canvas, this, EM_FALSE, OnTouch);
  emscripten_set_touchmove_callback(canvas, this, EM_FALSE, OnTouch);
  emscripten_set_touchend_callback(canvas, this, EM_FALSE, OnTouch);
  emscripten_set_touchcancel_callback(canvas, this, EM_FALSE, OnTouch);
  emscripten_set_mousedown_callback(canvas, this, EM_FALSE, OnMouse);
  // Coming up outside the canvas still ends the press.
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
}

EM_BOOL PageInput::OnKey(int, const EmscriptenKeyboardEvent* event, void* self) {
  if (event->ctrlKey || event->altKey || event->metaKey) return EM_FALSE;  // the browser's own
  const Key key = KeyOf(*event);
  if (key == kKeyNone) return EM_FALSE;
  // A held key's repeats move nothing, but neither do they reach the page.
  if (!event->repeat) static_cast<PageInput*>(self)->engine_.QueueKey(key);
  return EM_TRUE;
}

void PageInput::SetSpace(const Viewport& viewport, float pixels_per_css_pixel) {
  viewport_ = viewport;
  pixels_per_css_pixel_ = pixels_per_css_pixel;
}

// The canvas fills the page from its top-left corner, so client coordinates are the canvas's
// CSS pixels.
Point2 PageInput::ToWorld(long client_x, long client_y) const {
  return viewport_.ToWorld({static_cast<float>(client_x) * pixels_per_css_pixel_,
                            static_cast<float>(client_y) * pixels_per_css_pixel_});
}

EM_BOOL PageInput::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
  auto& input = *static_cast<PageInput*>(self);
  for (int i = 0; i < event->numTouches; ++i) {
    if (event->touches[i].isChanged) input.Touch(type, event->touches[i]);
  }
  return EM_TRUE;
}

void PageInput::Touch(int type, const EmscriptenTouchPoint& point) {
  const Point2 at = ToWorld(point.clientX, point.clientY);
  switch (type) {
    case EMSCRIPTEN_EVENT_TOUCHSTART:
      engine_.SetPointing(Pointing::kTouch);
      fingers_.Down(point.identifier, at);
      engine_.QueuePointerDown(at.x, at.y);
      pointer_finger_ = point.identifier;
      break;
    case EMSCRIPTEN_EVENT_TOUCHMOVE:
      fingers_.Move(point.identifier, at);
      break;
    case EMSCRIPTEN_EVENT_TOUCHEND:
    case EMSCRIPTEN_EVENT_TOUCHCANCEL: {
      const bool cancelled = type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
      fingers_.Up(point.identifier, at, cancelled);
      if (pointer_finger_ == point.identifier) {
        pointer_finger_.reset();
        if (cancelled) {
          engine_.QueuePointerUp(kNowhere, kNowhere);
        } else {
          engine_.QueuePointerUp(at.x, at.y);
        }
      }
      break;
    }
    default:
      break;
  }
}

EM_BOOL PageInput::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
  auto& input = *static_cast<PageInput*>(self);
  if (event->button != 0) return EM_FALSE;
  const Point2 at = input.ToWorld(event->clientX, event->clientY);
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
    input.engine_.SetPointing(Pointing::kMouse);
    input.mouse_down_ = true;
    input.engine_.QueuePointerDown(at.x, at.y);
    return EM_TRUE;
  }
  if (!input.mouse_down_) return EM_FALSE;  // not ours: a press that began elsewhere
  input.mouse_down_ = false;
  input.engine_.QueuePointerUp(at.x, at.y);
  return EM_TRUE;
}

void PageInput::QueueTouches() {
  if (!fingers_.empty()) engine_.QueueTouches(fingers_.TakeFrame());
}
