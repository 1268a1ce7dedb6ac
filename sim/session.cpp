#include "sim/session.h"

#include "platform/memory_store.h"
#include "platform/sqlite_settings_store.h"
#include "platform/sqlite_store.h"
#include "script/game_world.h"

namespace {

// The saved keys' store first: it moves a damaged file aside before the settings, kept in
// the same file, open it.
Session::Stores OpenStores(const std::string& path, std::ostream& messages) {
  Session::Stores stores;
  if (path.empty()) {
    stores.saved = std::make_unique<MemoryStore>();
    stores.settings = std::make_unique<MemoryStore>();
  } else {
    stores.saved = std::make_unique<SqliteStore>(path, messages);
    stores.settings = std::make_unique<SqliteSettingsStore>(path, messages);
  }
  return stores;
}

Game::Options GameOptions(const Session::Options& options) {
  Game::Options game;
  game.seed = options.seed;
  game.developer_mode = options.developer_mode;
  game.ads = options.ads;
  game.screens = options.screens;
  return game;
}

}  // namespace

Session::Session(const Options& options, std::ostream& messages)
    : Session(options, OpenStores(options.store_path, messages)) {}

Session::Session(const Options& options, Stores stores)
    : game_(std::move(stores.saved), GameOptions(options), std::move(stores.settings)) {
  game_.Attach(recorder_);
}

ScriptWorld Session::World(std::function<void(float)> step) {
  return GameWorld(game_, recorder_, std::move(step));
}
