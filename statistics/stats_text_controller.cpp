/*
 * Fills the statistics screen's texts once, in Start, from the store and the history, with no
 * refresh afterwards. A small table ties each skill to its three texts, so one loop writes them
 * and adds up the trainings for the total. The achievements, boosters and streaks follow from
 * their own sources.
 */
#include "statistics/stats_text_controller.h"

#include <array>
#include <string>

#include "engine/engine.h"
#include "engine/object.h"
#include "numbers/numbers.h"
#include "progress/achievement_steps.h"
#include "progress/daily_card.h"
#include "progress/levels.h"
#include "progress/local_days.h"
#include "progress/saved_keys.h"
#include "progress/skills.h"
#include "progress/stored_values.h"
#include "storage/store.h"
#include "texts/language.h"

namespace {

// The experience against the cost of leaving the level. A skill at the cap shows the cap's
// cost as full once it has gathered that much, however much more it holds.
std::string ExperienceText(std::int32_t level, std::int32_t experience) {
  const std::int32_t cost = NeededPoints(level);
  // Only the last level is capped. With a cost of 10 and 13 held, it shows "10/10", while a lower
  // level shows "13/10", experience that has not yet been turned into a level. Below the cost, the
  // last level shows what it really holds.
  if (level == kLastLevel && experience >= cost) experience = cost;
  return FormatNumber(experience) + "/" + FormatNumber(cost);
}

}  // namespace

void StatsTextController::Declare(Fields& fields) {
  fields.Add("react_lvl_text", react_lvl_text)
      .Add("speed_lvl_text", speed_lvl_text)
      .Add("att_lvl_text", att_lvl_text)
      .Add("react_exp_text", react_exp_text)
      .Add("speed_exp_text", speed_exp_text)
      .Add("att_exp_text", att_exp_text)
      .Add("react_completed_text", react_completed_text)
      .Add("speed_completed_text", speed_completed_text)
      .Add("att_completed_text", att_completed_text)
      .Add("all_completed_text", all_completed_text)
      .Add("achievements_completed_text", achievements_completed_text)
      .Add("boosters_completed_text", boosters_completed_text)
      .Add("streak_text", streak_text)
      .Add("best_streak_text", best_streak_text);
}

void StatsTextController::Start() {
  // Some languages' prefix ends in a blank before the number, some do not.
  const std::string prefix = TextOf(store(), TextId::kLevelPrefix);
  struct SkillLabels {
    const Skill& skill;
    Object* level;
    Object* experience;
    Object* completed;
  };
  // Each row must pair a skill with its own three texts; a mix-up would still compile, since the
  // texts all have the same type.
  const std::array<SkillLabels, 3> rows{{
      {kReaction, react_lvl_text, react_exp_text, react_completed_text},
      {kSpeed, speed_lvl_text, speed_exp_text, speed_completed_text},
      {kAttention, att_lvl_text, att_exp_text, att_completed_text},
  }};
  std::int32_t all_completed = 0;
  for (const SkillLabels& row : rows) {
    const std::int32_t level = ReadLevel(store(), row.skill.level);
    const std::int32_t completed = ReadCount(store(), row.skill.games);
    SetText(row.level, prefix + FormatNumber(level));
    SetText(row.experience, ExperienceText(level, ReadCount(store(), row.skill.experience)));
    SetText(row.completed, FormatNumber(completed));
    // The counts come from storage and may be large. A plain signed sum that overflowed would be
    // undefined behaviour, hence the saturating one.
    all_completed = SaturatingAdd(all_completed, completed);
  }
  SetText(all_completed_text, FormatNumber(all_completed));
  // The number is the call's own result. The achievements screen makes the same call when it
  // starts, so the count here does not depend on that screen having been opened first.
  SetText(achievements_completed_text, FormatNumber(UpdateAchievementsUnlocked(store())));
  SetText(boosters_completed_text, FormatNumber(ReadCount(store(), keys::kBoostsReceived)));
  LocalDays days;
  // Both streaks are taken from one card, so they describe the same day even if midnight passes
  // between the two texts.
  const DailyCard card = TodaysCard(engine().history(), store(), days);
  SetText(streak_text, FormatNumber(card.current_streak));
  SetText(best_streak_text, FormatNumber(card.best_streak));
}
