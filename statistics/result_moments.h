#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "progress/achievement_steps.h"
#include "progress/local_days.h"

// On a result panel: what the training reached beyond its result, said once the panel shows,
// a line each, in order: a step of an achievement that its count reached (by the achievements
// screen's own rule), and the day's three trainings done with the streak they make (by the
// day's card's own rule). Each line has its cue, after the panel's record and level. It reads
// the steps and the day as the screen starts and again once the panel is shown.
class ResultMoments : public Behaviour<ResultMoments> {
 public:
  static constexpr const char* kClassName = "ResultMoments";

  void Declare(Fields& fields) override;
  void Start() override;
  void Update() override;

  Object* result_panel = nullptr;
  std::vector<Object*> lines;

  // The first moment's cue comes after the level's (statistics/result_guide.h), each next one
  // as long after the one before.
  static constexpr float kFirstDelay = 1.8f;
  static constexpr float kNextDelay = 0.9f;

 private:
  LocalDays days_;
  std::array<std::int32_t, kAchievementCount> steps_before_{};
  bool day_done_before_ = false;
  bool shown_ = false;
};
