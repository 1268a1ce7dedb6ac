/*
 * Turns the level rises found in StatsController's last_pass into one text, a line per risen
 * skill, and shows the box only if there is a line. All of it happens in Start, so the pass must
 * have run by then for its rises to be seen.
 */
#include "statistics/level_moment.h"

#include <string>

#include "engine/object.h"
#include "feedback/cue.h"
#include "progress/achievement_steps.h"
#include "progress/stats_controller.h"
#include "texts/moment_texts.h"

// The level achievements' numbers follow the skills' order.
static_assert(kReactionLevelAchievement == 0 && kSpeedLevelAchievement == 1 &&
              kAttentionLevelAchievement == 2);

void LevelMoment::Declare(Fields& fields) {
  fields.Add("progress", progress).Add("moment", moment).Add("lines_text", lines_text);
}

void LevelMoment::Start() {
  const StatsController* pass = progress ? progress->Get<StatsController>() : nullptr;
  std::string lines;
  int count = 0;
  bool step_reached = false;
  if (pass) {
    for (std::size_t skill = 0; skill < pass->last_pass().size(); ++skill) {
      const LevelRise rise = pass->last_pass()[skill];
      if (!rise.Rose()) continue;
      std::string line = LevelReachedText(store(), skill, rise.to);
      const int achievement = static_cast<int>(skill);
      const StepThresholds& thresholds = kStepThresholds[static_cast<std::size_t>(achievement)];
      const std::int32_t step = StepsReached(rise.to, thresholds);
      // Both ends of the rise go through the same thresholds, so a rise that stays within one step
      // adds nothing to the line. One that jumps several steps names only the last.
      if (step > StepsReached(rise.from, thresholds)) {
        line += std::string(kMomentSeparator) + AchievementStepText(store(), achievement, step);
        step_reached = true;
      }
      lines += (count++ > 0 ? "\n" : "") + line;
    }
  }
  if (moment) moment->SetShown(count > 0);
  if (count == 0) return;
  // The screen's layout sizes the lines and their box from the text.
  SetText(lines_text, lines);
  Tell(engine(), Cue::Kind::kLevelUp, lines_text);
  // One delayed cue serves the whole text, however many of its lines name a step.
  if (step_reached) {
    After(kAchievementDelay, [this] { Tell(engine(), Cue::Kind::kAchievement, lines_text); });
  }
}
