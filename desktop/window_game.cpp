#include "desktop/window_game.h"

#include <iostream>
#include <random>

#include "game/file_stores.h"

std::unique_ptr<Game> MakeWindowGame(const Options& options, const std::string& data_dir,
                                     LogSink* log, Host* opener, Host* sharer) {
  Game::Options game;
  // A script sees the same random draws as in the runner; a person gets new ones each time.
  game.seed = options.script_file.empty() ? std::random_device{}() : 1;
  game.developer_mode = options.developer_mode;
  game.tunables = options.tunables;
  game.log = log;
  game.opener = opener;
  game.sharer = sharer;
  GameStores stores = OpenFileStores(StorePath(data_dir), std::cerr);
  return std::make_unique<Game>(std::move(stores.saved), game, std::move(stores.settings),
                                std::move(stores.history));
}

std::string StorePath(const std::string& data_dir) { return data_dir + "/prefs.sqlite3"; }
