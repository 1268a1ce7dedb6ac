/*
 * Prepares the saved progress whenever the main menu starts: the missing defaults are written
 * first, so that the level-up passes after them find their level and experience keys. The
 * shortcuts only change the store and then load the main menu, whose next start fills in deleted
 * keys and turns added experience into levels.
 */
#include "progress/stats_controller.h"

#include "engine/engine.h"
#include "progress/first_run.h"
#include "progress/levels.h"
#include "progress/skills.h"
#include "progress/stored_values.h"
#include "storage/store.h"

std::vector<std::int32_t> StatsController::needed_points(kNeededPoints.begin(),
                                                         kNeededPoints.end());
std::int32_t StatsController::last_level = kLastLevel;

void StatsController::DeclareShared(Fields& fields) {
  fields.Shared("needed_points", needed_points).Shared("last_level", last_level);
}

void StatsController::Declare(Fields& fields) {
  DeclareShared(fields);
  fields.Op("CheatButton", [this] { CheatButton(); });
}

void StatsController::Start() {
  WriteFirstRunDefaults(store());
  for (std::size_t i = 0; i < kSkills.size(); ++i) {
    // Slot i belongs to kSkills[i], so reordering kSkills also reorders what last_pass() returns.
    last_pass_[i] = LevelUpPass(store(), kSkills[i].level, kSkills[i].experience);
  }
}

void StatsController::Update() {
  // On a desktop these keys are a player's keyboard: outside developer mode they do nothing.
  if (!engine().developer_mode()) return;
  if (engine().KeyDown('D')) {
    store().DeleteAll();
    LoadScreen("MainMenu");
  }
  if (engine().KeyDown('R')) {
    for (const Skill& skill : kSkills) AddToCount(store(), skill.experience, 100);
    AddToCount(store(), keys::kBoostsReceived, 10);
    for (const Skill& skill : kSkills) AddToCount(store(), skill.games, 10);
    LoadScreen("MainMenu");
  }
  if (engine().KeyDown('S')) {
    // This key guards the statistics block of the defaults, so deleting it makes the next start
    // write that block again while levels and experience stay.
    store().Delete(keys::kStatsInfo);
    LoadScreen("MainMenu");
  }
}

void StatsController::CheatButton() {
  for (const Skill& skill : kSkills) AddToCount(store(), skill.experience, 500);
  LoadScreen("MainMenu");
}
