#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "progress/achievement_steps.h"

// The achievements screen's names: each medal's achievement under it, and the hint panel's
// title and count of steps reached for the achievement whose panel opens. The steps are those
// of the screen's start, as the medals show them.
class AchievementGuide : public Behaviour<AchievementGuide> {
 public:
  static constexpr const char* kClassName = "AchievementGuide";

  void Declare(Fields& fields) override;
  void Start() override;
  // `ach_num` is an achievement number; any other number does nothing.
  void ShowGuide(int ach_num);

  std::vector<Object*> names;  // by achievement number
  Object* title_text = nullptr;
  Object* steps_text = nullptr;

 private:
  std::array<std::int32_t, kAchievementCount> steps_{};
};
