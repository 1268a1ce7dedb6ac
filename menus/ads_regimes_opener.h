#pragma once

#include "engine/component.h"

// The chooser's special regimes: each skill's pair of objects is offered from level 15 of
// that skill, or for every skill while an open-all-trainings pass runs. Decided once, when
// the chooser starts.
class AdsRegimesOpener : public Behaviour<AdsRegimesOpener> {
 public:
  static constexpr const char* kClassName = "AdsRegimesOpener";

  void Declare(Fields& fields) override;
  void Start() override;

  Object* spec_react2 = nullptr;
  Object* spec_speed2 = nullptr;
  Object* spec_att2 = nullptr;
  Object* spec_react = nullptr;
  Object* spec_speed = nullptr;
  Object* spec_att = nullptr;
};
