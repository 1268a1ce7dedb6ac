#pragma once

#include <cstdint>
#include <memory>

#include "platform/browser_store.h"
#include "platform/engine.h"
#include "platform/house_ads.h"
#include "platform/random.h"
#include "sim/recorder.h"
#include "sim/script.h"
#include "web/new_tab_opener.h"

// One visit of the game on the page: the screens on the browser's store, the random source,
// the house-ads network with its default settings, and a recorder of what the game did (which
// passes opened links on to the browser).
class PageGame {
 public:
  PageGame(const ScreenCatalog& screens, std::uint64_t seed);

  Engine& engine() { return *engine_; }
  Recorder& recorder() { return recorder_; }
  // The game as the runner's read-only queries see it; it has no way to run a frame.
  ScriptWorld World();
  // Forgets what the recorder gathered once it holds more than a few thousand lines, so that
  // a long visit does not keep every touch message it ever sent.
  void TrimRecord();

 private:
  BrowserStore store_;
  Random random_;
  NewTabOpener opener_;
  Recorder recorder_;
  HouseAds ads_;
  std::unique_ptr<Engine> engine_;
};
