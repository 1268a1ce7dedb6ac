#include "progress/stats_increaser.h"

#include "platform/store.h"
#include "progress/skills.h"

namespace {

void AddOne(Store& store, std::string_view key) { store.SetInt(key, store.GetInt(key) + 1); }

}  // namespace

void StatsIncreaser::Declare(Fields& fields) {
  fields.Op("IncreaseReactionGamesPlayed", [this] { IncreaseReactionGamesPlayed(); })
      .Op("IncreaseSpeedGamesPlayed", [this] { IncreaseSpeedGamesPlayed(); })
      .Op("IncreaseAttentionGamesPlayed", [this] { IncreaseAttentionGamesPlayed(); });
}

void StatsIncreaser::IncreaseReactionGamesPlayed() { AddOne(store(), kReaction.games); }
void StatsIncreaser::IncreaseSpeedGamesPlayed() { AddOne(store(), kSpeed.games); }
void StatsIncreaser::IncreaseAttentionGamesPlayed() { AddOne(store(), kAttention.games); }

void IncreaseExpBoost::Start() {
  std::int32_t played = 0;
  for (const Skill& skill : kSkills) played += store().GetInt(skill.games);
  if (played > 74) store().SetInt(keys::kExpBoostAchiev, 3);
}
