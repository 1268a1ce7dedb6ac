#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "game/file_stores.h"
#include "game/game.h"
#include "game/recorder.h"
#include "script/script.h"
#include "sim/runner_tunables.h"
#include "tunables/tunables.h"

// The runner's process of the game: the game on a store and a history in memory or in a file, the
// seeded random source, the house-ads network answering in the next frame (unless the tunables
// say otherwise), and a recorder of what the game did, attached from the start.
class Session {
 public:
  struct Options {
    std::string store_path;  // empty: a fresh store in memory
    std::uint64_t seed = 1;
    bool developer_mode = true;
    // The game's tunables (the house-ads network's answers, the interstitials' pacing), at
    // the runner's defaults unless the command line gave them.
    Tunables tunables = Tunables::DefaultsOf(RunnerGameTunables());
    // Null: the game's own screens.
    const ScreenCatalog* screens = nullptr;
  };

  // Messages about the store file (one line each) go to `messages`.
  Session(const Options& options, std::ostream& messages);

  // The game and its services, as it bundles them.
  Game& game() { return game_; }
  Recorder& recorder() { return recorder_; }
  // What a script drives; by default a frame only steps the engine.
  ScriptWorld World(std::function<void(float)> step = {});

 private:
  Session(const Options& options, GameStores stores);
  Recorder recorder_;
  Game game_;
};
