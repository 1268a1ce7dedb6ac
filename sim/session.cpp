/*
 * Sets up a game with its stores and a recorder. The public constructor opens the stores and
 * delegates to the private one, which moves them into the game.
 */
#include "sim/session.h"

#include "game/file_stores.h"
#include "script/game_world.h"

namespace {

// In memory, or in the file.
GameStores OpenStores(const std::string& path, std::ostream& messages) {
  return path.empty() ? MemoryStores() : OpenFileStores(path, messages);
}

Game::Options GameOptions(const Session::Options& options) {
  Game::Options game;
  game.seed = options.seed;
  game.developer_mode = options.developer_mode;
  game.tunables = options.tunables;
  game.screens = options.screens;
  return game;
}

}  // namespace

Session::Session(const Options& options, std::ostream& messages)
    : Session(options, OpenStores(options.store_path, messages)) {}

Session::Session(const Options& options, GameStores stores)
    : game_(std::move(stores.saved), GameOptions(options), std::move(stores.settings),
            std::move(stores.history)) {
  // The recorder is declared before the game, so it is built first and outlives the game it is
  // attached to.
  game_.Attach(recorder_);
}

ScriptWorld Session::World(std::function<void(float)> step) {
  return GameWorld(game_, recorder_, std::move(step));
}
