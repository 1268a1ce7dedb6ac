/*
 * Builds the runner's two option tables, each once on its first call and kept in a static, so the
 * returned spans stay valid for later callers.
 */
#include "sim/runner_tunables.h"

#include <vector>

#include "adnet/house_ads_tunables.h"
#include "game/game_tunables.h"

std::span<const Tunable> RunnerGameTunables() {
  static const std::vector<Tunable> rows = [] {
    std::vector<Tunable> game(GameTunables().begin(), GameTunables().end());
    for (Tunable& row : game) {
      // Changes the fallback in the runner's copy only; the game's own table keeps its delay.
      if (row.name == kAdsDelay.name) row.fallback = 0.0;
    }
    return game;
  }();
  return rows;
}

std::span<const Tunable> RunnerTunables() {
  static const std::vector<Tunable> rows = [] {
    std::vector<Tunable> all = {kStoreTunable, kSeedTunable, kNoDevTunable};
    all.insert(all.end(), RunnerGameTunables().begin(), RunnerGameTunables().end());
    all.push_back(kHelpTunable);
    all.push_back(kVersionTunable);
    return all;
  }();
  return rows;
}
