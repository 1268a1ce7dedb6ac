#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/history.h"
#include "platform/house_ads.h"
#include "platform/random.h"
#include "platform/store.h"
#include "screens/catalog.h"
#include "sim/recorder.h"
#include "sim/script.h"

// One process of the game without a window: the real screens, a store and the training
// history (in memory, or in one file), the seeded random source, the house-ads network with its
// card and a recorder of what the game did.
class Session {
 public:
  struct Options {
    std::string store_path;  // empty: a fresh store in memory
    std::uint64_t seed = 1;
    bool developer_mode = true;
    LogSink* forward_log = nullptr;
    // The house-ads network's settings; in the runner a load answers in the next frame.
    HouseAds::Settings ads{.load_delay = 0.0f};
    // Null: the game's own screens.
    const ScreenCatalog* screens = nullptr;
  };

  // Messages about the store file (one line each) go to `messages`. Native builds only.
  Session(const Options& options, std::ostream& messages);
  // On a store and a history that the front end made (the browser's); `store_path` is not
  // read. A null history: one in memory.
  Session(std::unique_ptr<Store> store, const Options& options,
          std::unique_ptr<History> history = nullptr);

  Engine& engine() { return *engine_; }
  Store& store() { return *store_; }
  History& history() { return *history_; }
  Random& random() { return random_; }
  Recorder& recorder() { return recorder_; }
  HouseAds& ads() { return ads_; }
  // What a script drives; by default a frame only steps the engine.
  ScriptWorld World(std::function<void(float)> step = {});

 private:
  // The store, then the history in the same file: the store first, as it moves a damaged
  // file aside.
  struct Opened {
    std::unique_ptr<Store> store;
    std::unique_ptr<History> history;
  };
  static Opened Open(const Options& options, std::ostream& messages);
  Session(Opened opened, const Options& options);

  std::unique_ptr<Store> store_;
  std::unique_ptr<History> history_;
  Random random_;
  Recorder recorder_;
  HouseAds ads_;
  GameScreens screens_;
  std::unique_ptr<Engine> engine_;
};
