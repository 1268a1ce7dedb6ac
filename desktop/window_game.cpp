#include "desktop/window_game.h"

#include <iostream>
#include <random>

#include "platform/sqlite_settings_store.h"
#include "platform/sqlite_store.h"

std::unique_ptr<Game> MakeWindowGame(const Options& options, const std::string& data_dir,
                                     LogSink* log, Host* opener) {
  Game::Options game;
  // A script sees the same random draws as in the runner; a person gets new ones each time.
  game.seed = options.script_file.empty() ? std::random_device{}() : 1;
  game.developer_mode = options.developer_mode;
  game.ads = options.ads;
  game.log = log;
  game.opener = opener;
  // The saved keys' store first: it moves a damaged file aside before the settings open it.
  const std::string file = data_dir + "/prefs.sqlite3";
  auto store = std::make_unique<SqliteStore>(file, std::cerr);
  auto settings = std::make_unique<SqliteSettingsStore>(file, std::cerr);
  return std::make_unique<Game>(std::move(store), game, std::move(settings));
}
