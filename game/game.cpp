/*
 * Builds the game by joining its stores, settings, presentation, ads and random numbers into one
 * set of services for the engine. What the game asks of the world outside goes through the outlet,
 * which passes it to whichever of the recorder and the front end's handlers are there. A recorder
 * is optional and joins after construction.
 */
#include "game/game.h"

#include "adnet/ad_card.h"
#include "game/ad_card_layout.h"
#include "game/recorder.h"
#include "screens/main_action.h"
#include "screens/way_back.h"
#include "storage/memory_store.h"
#include "texts/ad_texts.h"

// Without settings or a history, ones in memory stand in; `store` has no such fallback and must
// not be null, as the ad card's words dereference it.
Game::Game(std::unique_ptr<Store> store, const Options& options, std::unique_ptr<Store> settings,
           std::unique_ptr<History> history)
    : store_(std::move(store)),
      history_(history ? std::move(history) : std::make_unique<MemoryHistory>()),
      tunables_(options.tunables),
      settings_(settings ? std::move(settings) : std::make_unique<MemoryStore>()),
      presentation_(settings_),
      random_(options.seed) {
  ads_.settings() = HouseAds::Settings::Tuned(tunables_);
  ads_.KeepCalls(false);
  outlet_.log = options.log;
  outlet_.opener = options.opener;
  outlet_.files = options.files;
  outlet_.sharer = options.sharer;
  // These pointers, and the lambdas that capture `this`, lead into this Game, so it must stay at
  // one address while the engine uses them.
  Services services;
  services.store = store_.get();
  services.history = history_.get();
  services.random = &random_;
  services.log = &outlet_;
  services.host = &outlet_;
  services.ads = &ads_;
  services.developer_mode = options.developer_mode;
  services.cues = &presentation_;
  services.settings = &settings_;
  services.tunables = &tunables_;
  services.clicked = [](const Engine& engine, const Object& button) {
    Tell(engine, Cue::Kind::kClick, &button);
  };
  services.way_back = &FindWayBack;
  services.main_action = &FindMainAction;
  engine_ = std::make_unique<Engine>(options.screens ? *options.screens : screens_, services);
  ads_.Attach(*engine_);
  // The words are given as calls, so each call reads the store as it is then.
  KeepAdCardLaidOut(InstallAdCard(
      *engine_, ads_, [this] { return AdCardWord(*store_); },
      [this] { return AdSkipWord(*store_); }));
}

// The recorder is kept by address and must outlive its use here. Ad calls and messages from before
// this point are not kept for it.
void Game::Attach(Recorder& recorder) {
  outlet_.recorder = &recorder;
  presentation_.Attach(&recorder);
  ads_.KeepCalls(true);
  engine_->SetMessageObserver(
      [&recorder](const SentMessage& message) { recorder.Message(message); });
}

void Game::Outlet::Line(const std::string& line) {
  if (recorder) recorder->Line(line);
  if (log) log->Line(line);
}

void Game::Outlet::OpenUrl(const std::string& url) {
  if (recorder) recorder->OpenUrl(url);
  if (opener) opener->OpenUrl(url);
}

// Only raises a flag; whoever runs the game has to look at it and stop.
void Game::Outlet::Quit() {
  quit_requested = true;
  if (recorder) recorder->Quit();
}

void Game::Outlet::SaveProgressFile() {
  if (files) files->SaveProgressFile();
}

void Game::Outlet::OpenProgressFile() {
  if (files) files->OpenProgressFile();
}

// The recorder gets the picture first, whatever happens next; a sharer that offers sharing then
// decides the outcome, even in a recorded run.
ShareOutcome Game::Outlet::ShareResult(const ResultPicture& picture) {
  if (recorder) recorder->Shared(picture);
  if (sharer && sharer->OffersSharing()) return sharer->ShareResult(picture);
  // A runner keeps the lines instead of a file: the panel says it saved it by its name.
  if (recorder) return {ShareOutcome::Kind::kSaved, picture.file_name};
  // With neither a willing sharer nor a recorder, the outcome is the default one.
  return {};
}
