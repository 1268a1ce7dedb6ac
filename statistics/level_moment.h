#pragma once

#include "engine/component.h"

// On the main menu: once the start's level-up pass has raised a level, says so in one moment,
// a line per skill whose level rose ("Реакция: уровень 4"), each with the step of its level
// achievement that the new level reaches, by the achievements screen's own rule; the new
// level's cue on the moment, and the achievement's a little later. It only reads what the
// pass did (StatsController) and shows until the menu is left.
class LevelMoment : public Behaviour<LevelMoment> {
 public:
  static constexpr const char* kClassName = "LevelMoment";

  void Declare(Fields& fields) override;
  void Start() override;

  Object* progress = nullptr;  // the object that carries the main menu's StatsController
  Object* moment = nullptr;    // the moment's box: hidden unless a level rose
  Object* lines_text = nullptr;

  // After the level's cue, so that the two are heard apart.
  static constexpr float kAchievementDelay = 0.9f;
};
