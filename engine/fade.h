#pragma once

#include "engine/component.h"

// Fades its object's sprite from one alpha to another over some seconds, from the frame its
// object is first shown; with `hide_at_end`, the object hides itself when the fade is over.
class Fade : public Behaviour<Fade> {
 public:
  static constexpr const char* kClassName = "Fade";

  void Declare(Fields& fields) override;
  void Start() override;
  void Update() override;

  float from = 1.0f;
  float to = 0.0f;
  float seconds = 0.4f;
  bool hide_at_end = false;

 private:
  void Apply();
  float elapsed_ = 0.0f;
};
