#pragma once

#include "engine/component.h"

// The boosters panel's looks: its title; a line under the video button saying that it shows
// an ad, that the ad is still loading, or that there is none now (the load or the show
// failed, or the video was left before its end) until the chooser opens again; and the use
// buttons, labelled as such, each disabled while none of its boosters is left: a press on it
// would spend nothing then (see BoosterUsable). It reads the panel's WathVideo.
class BoostersLooks : public Behaviour<BoostersLooks> {
 public:
  static constexpr const char* kClassName = "BoostersLooks";

  void Declare(Fields& fields) override;
  void Start() override;
  void Update() override;

  Object* title = nullptr;
  Object* video_line = nullptr;
  Object* exp_use = nullptr;
  Object* all_use = nullptr;
};
