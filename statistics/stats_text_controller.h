#pragma once

#include "engine/component.h"

// On the statistics screen: when the screen starts, writes each skill's level, its experience
// against the level's cost and its completed trainings, then the trainings of all skills, the
// achievement steps reached, the boosters received, and the current and best streaks of days
// on which the main menu's three trainings of the day were finished. It writes only the
// achievements count to the store, which keeps "AchievementsUnlocked" in step with the achievements
// screen.
class StatsTextController : public Behaviour<StatsTextController> {
 public:
  static constexpr const char* kClassName = "StatsTextController";

  void Declare(Fields& fields) override;
  void Start() override;

  Object* react_lvl_text = nullptr;
  Object* speed_lvl_text = nullptr;
  Object* att_lvl_text = nullptr;
  Object* react_exp_text = nullptr;
  Object* speed_exp_text = nullptr;
  Object* att_exp_text = nullptr;
  Object* react_completed_text = nullptr;
  Object* speed_completed_text = nullptr;
  Object* att_completed_text = nullptr;
  Object* all_completed_text = nullptr;
  Object* achievements_completed_text = nullptr;
  Object* boosters_completed_text = nullptr;
  Object* streak_text = nullptr;
  Object* best_streak_text = nullptr;
};
