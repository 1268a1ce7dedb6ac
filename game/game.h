#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "adnet/house_ads.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/random.h"
#include "feedback/presentation.h"
#include "feedback/settings.h"
#include "screens/catalog.h"
#include "storage/history.h"
#include "storage/store.h"
#include "tunables/tunables.h"

class Recorder;

// The game made once, for every front end: the store and the training history that the front
// end opened (a history in memory when it gives none), the seeded
// random source, the house-ads network with its card, the screens and the engine. The debug
// log goes where the front end says, else nowhere, and opened links to its opener; nothing
// is kept unless a runner attaches a recorder.
class Game {
 public:
  struct Options {
    std::uint64_t seed = 1;
    bool developer_mode = false;
    // The game's tunables as the front end read them (game/game_tunables.h); none: every
    // default.
    Tunables tunables;
    // Null: the game's own screens.
    const ScreenCatalog* screens = nullptr;
    // Where the debug log goes; null: nowhere.
    LogSink* log = nullptr;
    // What opens the game's links (its OpenUrl); null: none.
    Host* opener = nullptr;
    // What saves and opens the player's progress files (the page's); null: none offered.
    Host* files = nullptr;
    // What draws and saves or shares a result's picture (the window's, the page's); null: a
    // runner's recorder keeps its lines, and without one no sharing is offered.
    Host* sharer = nullptr;
  };

  // The settings live in `settings`, a store of their own, and the training history in
  // `history`; null: in memory.
  Game(std::unique_ptr<Store> store, const Options& options,
       std::unique_ptr<Store> settings = nullptr, std::unique_ptr<History> history = nullptr);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The engine hands its services to the components, and to whoever drives the game: the
  // store, the history, the random source, the ad network (engine().store(), ...).
  Engine& engine() { return *engine_; }
  // The ad network as the game's own house ads, with their settings and their record of calls.
  HouseAds& ads() { return ads_; }
  Settings& settings() { return settings_; }
  // The effects, sounds and vibration that answer the game's cues; the front end gives it
  // its sound output and buzzer, and draws its effects.
  Presentation& presentation() { return presentation_; }
  // Once the game has asked to quit, the front end runs no more frames.
  bool quit_requested() const { return outlet_.quit_requested; }

  // From now on the recorder keeps what the game does (log lines, opened links, touch
  // messages, effects and sounds, the quit request) and the ad network its calls. It must outlive
  // the game.
  void Attach(Recorder& recorder);

 private:
  // What the engine writes to and asks of its host: passed on to the front end's log and
  // opener, and to the recorder once one is attached.
  struct Outlet : LogSink, Host {
    void Line(const std::string& line) override;
    void OpenUrl(const std::string& url) override;
    void Quit() override;
    bool OffersProgressFiles() const override { return files != nullptr; }
    void SaveProgressFile() override;
    void OpenProgressFile() override;
    bool OffersSharing() const override {
      return (sharer && sharer->OffersSharing()) || recorder != nullptr;
    }
    ShareOutcome ShareResult(const ResultPicture& picture) override;

    LogSink* log = nullptr;
    Host* opener = nullptr;
    Host* files = nullptr;
    Host* sharer = nullptr;
    Recorder* recorder = nullptr;
    bool quit_requested = false;
  };

  std::unique_ptr<Store> store_;
  std::unique_ptr<History> history_;
  Tunables tunables_;
  Settings settings_;
  Presentation presentation_;
  Random random_;
  HouseAds ads_;
  Outlet outlet_;
  GameScreens screens_;
  std::unique_ptr<Engine> engine_;
};
