#include "statistics/level_moment.h"

#include <algorithm>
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
      if (step > StepsReached(rise.from, thresholds)) {
        line += std::string(kMomentSeparator) + AchievementStepText(store(), achievement, step);
        step_reached = true;
      }
      lines += (count++ > 0 ? "\n" : "") + line;
    }
  }
  if (moment) moment->SetShown(count > 0);
  if (count == 0) return;
  SetText(lines_text, lines);
  if (lines_text && lines_text->label()) {
    // The lines as tall as they are, so that the moment's cues frame them all, and the box
    // around them with room for the frame.
    const float high = lines_text->label()->height * static_cast<float>(count);
    lines_text->SetSize({lines_text->size().x, std::max(lines_text->size().y, high)});
    if (moment) moment->SetSize({moment->size().x, high + kFrameRoom});
  }
  Tell(engine(), Cue::Kind::kLevelUp, lines_text);
  if (step_reached) {
    After(kAchievementDelay, [this] { Tell(engine(), Cue::Kind::kAchievement, lines_text); });
  }
}
