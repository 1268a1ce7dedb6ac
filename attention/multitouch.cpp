#include "attention/multitouch.h"

#include <algorithm>
#include <string_view>

namespace {

std::string_view MessageFor(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::kBegan:
      return "OnTouchDown";
    case TouchPhase::kEnded:
      return "OnTouchUp";
    case TouchPhase::kMoved:
    case TouchPhase::kStationary:
      return "OnTouchStay";
    case TouchPhase::kCancelled:
      return "OnTouchExit";
  }
  return "OnTouchExit";
}

}  // namespace

void multitouch::Declare(Fields& fields) {
  fields.Add("touchInputMask", touchInputMask)
      .Add("touchList", touchList)
      .Add("touchesOld", touchesOld)
      .Add("hit", hit);
}

void multitouch::Update() {
  // The lists keep their content through frames without touches: an object lost then hears
  // of it in the next frame with touches.
  const std::vector<Touch>& touches = engine().touches();
  if (touches.empty()) return;
  touchesOld = touchList;
  touchList.clear();
  const auto mask = static_cast<std::uint32_t>(touchInputMask);
  for (const Touch& touch : touches) {
    if (!engine().RayCast(touch.x, touch.y, mask, &hit)) continue;
    touchList.push_back(hit.object);
    engine().SendMessage(*hit.object, MessageFor(touch.phase), hit.point);
  }
  // The exit carries the point of this frame's last cast, (0, 0, 0) if it missed. An object
  // destroyed since has no one left to tell.
  for (Object* lost : touchesOld) {
    if (lost->destroyed() ||
        std::find(touchList.begin(), touchList.end(), lost) != touchList.end()) {
      continue;
    }
    engine().SendMessage(*lost, "OnTouchExit", hit.point);
  }
}
