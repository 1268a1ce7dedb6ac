#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "storage/history.h"
#include "storage/replacer.h"
#include "storage/store.h"

// The game's stores: the saved keys, the player's settings and the training history, and
// what replaces all three at once in their backend (an import; none for stores that are only
// read).
struct GameStores {
  std::unique_ptr<Store> saved;
  std::unique_ptr<Store> settings;
  std::unique_ptr<History> history;
  std::unique_ptr<Replacer> replacer;
};

// All three in memory.
GameStores MemoryStores();
// All three in one SQLite file (the native builds'): the saved keys' store first, since it
// moves a damaged file aside, then the settings and the history beside it. Messages about the
// file (one line each) go to `messages`.
GameStores OpenFileStores(const std::string& path, std::ostream& messages);
// The same file read as it stands, for an export: nothing in it or beside it is changed or
// made, and nothing is ever written. Without a file, the first-run state. Nullopt when there
// is a file that cannot be read (its reason said on `messages`).
std::optional<GameStores> ReadFileStores(const std::string& path, std::ostream& messages);
