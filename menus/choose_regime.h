#pragma once

#include <string>

#include "engine/component.h"

// The chooser's regime buttons: after 0.3 s of real time, ends a running open-all-trainings
// pass and loads the chosen regime's screen.
class ChooseRegime : public Behaviour<ChooseRegime> {
 public:
  static constexpr const char* kClassName = "ChooseRegime";

  void Declare(Fields& fields) override;
  void OnPlayButton(const std::string& name);

 private:
  std::string scene_name_;
};
