// The engine's keyboard: the focus over the reachable buttons, and keys that press objects.

#include <algorithm>

#include "engine/engine.h"
#include "engine/focus.h"

Object* Engine::focused() const {
  return focused_ && ReachableButton(*this, *focused_) ? focused_ : nullptr;
}

bool Engine::Focus(Object& button) {
  if (!ReachableButton(*this, button)) return false;
  focused_ = &button;
  return true;
}

void Engine::BindKeyPress(Key key, Object& object) { key_presses_.emplace_back(key, &object); }

void Engine::ForgetScreenKeys() {
  // Objects are freed with the screen; the overlay's stay unless destroyed.
  const auto gone = [](const Object* object) { return !object->persistent_ || object->destroyed_; };
  if (focused_ && gone(focused_)) focused_ = nullptr;
  std::erase_if(key_presses_, [&gone](const auto& binding) { return gone(binding.second); });
}

void Engine::HandleKey(Key key) {
  for (const auto& [bound, object] : key_presses_) {
    if (bound == key && Reachable(*this, *object)) {
      HandleInput({InputEvent::Kind::kPressAt, nullptr, object->position_.x, object->position_.y});
      return;
    }
  }
  switch (key) {
    case kKeyTab:
    case kKeyRight:
    case kKeyDown:
      MoveFocus(1);
      break;
    case kKeyLeft:
    case kKeyUp:
      MoveFocus(-1);
      break;
    case kKeyEnter:
    case kKeySpace:
      if (Object* button = focused()) ClickAtMiddle(*button);
      break;
    case kKeyEscape:
      if (!services_.way_back) break;
      if (const Object* way_back = services_.way_back(*this)) ClickAtMiddle(*way_back);
      break;
    default:
      break;
  }
}

void Engine::MoveFocus(int step) {
  const std::vector<Object*> buttons = FocusableButtons(*this);
  if (buttons.empty()) {
    focused_ = nullptr;
    return;
  }
  const auto count = static_cast<std::ptrdiff_t>(buttons.size());
  const auto at = std::find(buttons.begin(), buttons.end(), focused());
  std::ptrdiff_t next = 0;
  if (at == buttons.end()) {
    next = step > 0 ? 0 : count - 1;  // from no focus: the first, or going back the last
  } else {
    next = ((at - buttons.begin()) + step + count) % count;
  }
  focused_ = buttons[static_cast<std::size_t>(next)];
}

void Engine::ClickAtMiddle(const Object& object) {
  const float x = object.position_.x;
  const float y = object.position_.y;
  HandleInput({InputEvent::Kind::kPointerDown, nullptr, x, y});
  HandleInput({InputEvent::Kind::kPointerUp, nullptr, x, y});
}
