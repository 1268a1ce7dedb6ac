/*
 * Joins the house-ads and pacing tables, in that order, into one vector built on the first call
 * and kept until exit, so the returned span stays valid.
 */
#include "game/game_tunables.h"

#include <vector>

#include "adnet/house_ads_tunables.h"
#include "ads/interstitial_pacing.h"

std::span<const Tunable> GameTunables() {
  static const std::vector<Tunable> rows = [] {
    std::vector<Tunable> all;
    for (const std::span<const Tunable> room : {HouseAdsTunables(), PacingTunables()}) {
      all.insert(all.end(), room.begin(), room.end());
    }
    return all;
  }();
  return rows;
}
