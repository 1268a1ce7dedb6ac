#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"

// Turns the touches into messages to the objects under the fingers, so that several fingers
// can work on several objects at once. Every frame with touches it casts a ray through each
// touch and sends the object hit "OnTouchDown", "OnTouchStay", "OnTouchUp" or "OnTouchExit"
// by the touch's phase, with the hit point; an object that a touch hit in the last frame with
// touches and that none hits now gets "OnTouchExit". It sits on the object with the camera.
class multitouch : public Behaviour<multitouch> {
 public:
  static constexpr const char* kClassName = "multitouch";

  void Declare(Fields& fields) override;
  void Update() override;

  // The layers whose objects the touches can hit, one bit per layer (all of them unless the
  // screen says otherwise).
  std::int32_t touchInputMask = -1;
  // The objects hit in the last frame with touches, one entry per touch that hit.
  std::vector<Object*> touchList;
  std::vector<Object*> touchesOld;
  RayHit hit;
};
