#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

// The chooser's special regimes: each one's object is offered from level 15 of its skill, or
// for every skill while an open-all-trainings pass runs. Decided once, when the chooser
// starts.
class AdsRegimesOpener : public Behaviour<AdsRegimesOpener> {
 public:
  static constexpr const char* kClassName = "AdsRegimesOpener";

  void Declare(Fields& fields) override;
  void Start() override;

  // Each special regime's object, and the screen of its regime in the same order.
  std::vector<Object*> specials;
  std::vector<std::string> screens;
};
