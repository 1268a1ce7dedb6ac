// The engine's keyboard: the focus over the reachable buttons, and keys that press objects.

#include <algorithm>

#include "engine/engine.h"
#include "engine/focus.h"

// focused_ may point at a button that has since been covered, hidden or disabled. It then reads as
// null here but is not cleared; SettleFocus does that.
Object* Engine::focused() const {
  return focused_ && ReachableButton(*this, *focused_) ? focused_ : nullptr;
}

// A button out of reach is refused and the present focus stays. An old focus that is covered is
// set aside first, so that SettleFocus can bring it back.
bool Engine::Focus(Object& button) {
  if (!ReachableButton(*this, button)) return false;
  if (focused_ != &button) SetAsideCoveredFocus();
  focused_ = &button;
  return true;
}

// Bindings keep the order they were added in, and HandleKey presses the first one within reach.
void Engine::BindKeyPress(Key key, Object& object) { key_presses_.emplace_back(key, &object); }

void Engine::MuteKeyWhileShown(Key key, const Object& object) {
  muted_keys_.emplace_back(key, &object);
}

// Has to run while the objects still exist, since the test reads their flags through the stored
// pointers.
void Engine::ForgetScreenKeys() {
  // Objects are freed with the screen; the overlay's stay unless destroyed.
  const auto gone = [](const Object* object) { return !object->persistent_ || object->destroyed_; };
  if (focused_ && gone(focused_)) focused_ = nullptr;
  std::erase_if(focus_set_aside_, gone);
  std::erase_if(key_presses_, [&gone](const auto& binding) { return gone(binding.second); });
  std::erase_if(muted_keys_, [&gone](const auto& binding) { return gone(binding.second); });
}

void Engine::SetAsideCoveredFocus() {
  if (focused_ && CoveredButton(*this, *focused_)) SetAsideFocus();
}

// Needs a focus that is not null. Erasing it first keeps each object in the list once, with the
// latest at the back.
void Engine::SetAsideFocus() {
  std::erase(focus_set_aside_, focused_);
  focus_set_aside_.push_back(focused_);
}

// Runs every frame: each button's reach is tested once.
void Engine::SettleFocus() {
  if (focused_) {
    const ButtonReach reach = ReachOfButton(*this, *focused_);
    if (reach == ButtonReach::kReachable) return;
    if (reach == ButtonReach::kCovered) SetAsideFocus();
    focused_ = nullptr;
  }
  // The back of the list was set aside last. If a panel covered A and a second panel then covered
  // B on the first, closing the second brings back B, and closing the first brings back A.
  while (!focus_set_aside_.empty()) {
    Object* back = focus_set_aside_.back();
    const ButtonReach reach = ReachOfButton(*this, *back);
    if (reach == ButtonReach::kReachable) {
      focused_ = back;
      focus_set_aside_.pop_back();
      return;
    }
    if (reach == ButtonReach::kCovered) return;  // its panel is still open
    focus_set_aside_.pop_back();  // hidden, disabled or destroyed meanwhile: forgotten
  }
}

// The order decides who gets the key: a mute swallows it even from a binding, a binding within
// reach comes before the focus keys, and a binding out of reach lets the key fall through to them.
void Engine::HandleKey(Key key) {
  for (const auto& [muted, object] : muted_keys_) {
    if (muted == key && object->shown() && !object->destroyed()) return;
  }
  for (const auto& [bound, object] : key_presses_) {
    if (bound == key && Reachable(*this, *object)) {
      HandleInput({InputEvent::Kind::kPressAt, nullptr, object->position_.x, object->position_.y});
      // One key presses one object at most.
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
  SetAsideCoveredFocus();
  const std::vector<Object*> buttons = FocusableButtons(*this);
  if (buttons.empty()) {
    focused_ = nullptr;
    return;
  }
  const auto count = static_cast<std::ptrdiff_t>(buttons.size());
  // focused() gives null for a focus out of reach, which is not in the list, so the search ends as
  // if there were no focus.
  const auto at = std::find(buttons.begin(), buttons.end(), focused());
  std::ptrdiff_t next = 0;
  if (at == buttons.end()) {
    // From no focus: the main action, else the first; going back, the last.
    const Object* main = services_.main_action ? services_.main_action(*this) : nullptr;
    const auto main_at = std::find(buttons.begin(), buttons.end(), main);
    next = step < 0 ? count - 1 : main_at != buttons.end() ? main_at - buttons.begin() : 0;
  } else {
    // Adding count keeps the remainder from going negative. With three buttons, a step back from 0
    // gives (0 - 1 + 3) % 3 = 2, and a step on from 2 gives 6 % 3 = 0.
    next = ((at - buttons.begin()) + step + count) % count;
  }
  focused_ = buttons[static_cast<std::size_t>(next)];
}

// Goes through the same input path as a pointer. The point is read once, so the release lands
// where the press did even if the object moves in between.
void Engine::ClickAtMiddle(const Object& object) {
  const float x = object.position_.x;
  const float y = object.position_.y;
  HandleInput({InputEvent::Kind::kPointerDown, nullptr, x, y});
  HandleInput({InputEvent::Kind::kPointerUp, nullptr, x, y});
}
