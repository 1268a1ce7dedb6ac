/*
 * Adds one to a skill's saved count of trainings per call, and separately turns the sum of these
 * counts into a stored reward mark.
 */
#include "progress/stats_increaser.h"

#include "numbers/numbers.h"
#include "progress/skills.h"
#include "progress/stored_values.h"
#include "storage/store.h"

void StatsIncreaser::Declare(Fields& fields) {
  fields.Op("IncreaseReactionGamesPlayed", [this] { IncreaseReactionGamesPlayed(); })
      .Op("IncreaseSpeedGamesPlayed", [this] { IncreaseSpeedGamesPlayed(); })
      .Op("IncreaseAttentionGamesPlayed", [this] { IncreaseAttentionGamesPlayed(); });
}

void StatsIncreaser::IncreaseReactionGamesPlayed() { AddToCount(store(), kReaction.games, 1); }
void StatsIncreaser::IncreaseSpeedGamesPlayed() { AddToCount(store(), kSpeed.games, 1); }
void StatsIncreaser::IncreaseAttentionGamesPlayed() { AddToCount(store(), kAttention.games, 1); }

void IncreaseExpBoost::Start() {
  std::int32_t played = 0;
  // The saturating sum keeps huge counts from wrapping to a negative total that would miss the
  // reward. Counts of 25, 25 and 25 reach 75 and earn it.
  for (const Skill& skill : kSkills)
    played = SaturatingAdd(played, ReadCount(store(), skill.games));
  if (played > 74) store().SetInt(keys::kExpBoostAchiev, 3);
}
