#pragma once

#include "engine/component.h"

// The boosters panel's looks: its title; what each booster does, from its own rule (the
// multiplier's factor as the next award applies it, the pass's opening of every regime until
// the next one starts); a line under the video button saying that it shows an ad, that the ad
// is still loading, that the video was skipped and brought nothing, or that there is none now
// (the load or the show failed) until the chooser opens again; and the use buttons, labelled
// as such, each disabled while none of its boosters is left: a press on it would spend nothing
// then (see BoosterUsable). It reads the panel's WathVideo.
class BoostersLooks : public Behaviour<BoostersLooks> {
 public:
  static constexpr const char* kClassName = "BoostersLooks";

  void Declare(Fields& fields) override;
  void Start() override;
  void Update() override;

  Object* title = nullptr;
  Object* exp_about = nullptr;
  Object* all_about = nullptr;
  Object* video_line = nullptr;
  Object* exp_use = nullptr;
  Object* all_use = nullptr;
};
