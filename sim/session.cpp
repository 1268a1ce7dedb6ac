#include "sim/session.h"

#include "platform/memory_store.h"
#include "platform/sqlite_store.h"
#include "script/game_world.h"

namespace {

std::unique_ptr<Store> OpenStore(const std::string& path, std::ostream& messages) {
  if (path.empty()) return std::make_unique<MemoryStore>();
  return std::make_unique<SqliteStore>(path, messages);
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
    : game_(OpenStore(options.store_path, messages), GameOptions(options)) {
  game_.Attach(recorder_);
}

ScriptWorld Session::World(std::function<void(float)> step) {
  return GameWorld(game_, recorder_, std::move(step));
}
