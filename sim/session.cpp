#include "sim/session.h"

#include "game/file_stores.h"
#include "platform/memory_store.h"
#include "script/game_world.h"

namespace {

// In memory, or the store and the history in the file.
FileStores OpenStores(const std::string& path, std::ostream& messages) {
  if (!path.empty()) return OpenFileStores(path, messages);
  return {std::make_unique<MemoryStore>(), std::make_unique<MemoryHistory>()};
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
    : Session(OpenStores(options.store_path, messages), options) {}

Session::Session(FileStores stores, const Options& options)
    : game_(std::move(stores.store), GameOptions(options), std::move(stores.history)) {
  game_.Attach(recorder_);
}

ScriptWorld Session::World(std::function<void(float)> step) {
  return GameWorld(game_, recorder_, std::move(step));
}
