#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "platform/history.h"
#include "platform/store.h"

// The game's stores: the saved keys, the player's settings and the training history.
struct GameStores {
  std::unique_ptr<Store> saved;
  std::unique_ptr<Store> settings;
  std::unique_ptr<History> history;
};

// All three in memory.
GameStores MemoryStores();
// All three in one SQLite file (the native builds'): the saved keys' store first, since it
// moves a damaged file aside, then the settings and the history beside it. Messages about the
// file (one line each) go to `messages`.
GameStores OpenFileStores(const std::string& path, std::ostream& messages);
