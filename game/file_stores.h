#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "platform/history.h"
#include "platform/store.h"

// The player's saved keys and training history in one SQLite file (the native builds').
struct FileStores {
  std::unique_ptr<Store> store;
  std::unique_ptr<History> history;
};

// Opens the store first, since it moves a damaged file aside, then the history beside it.
// Messages about the file (one line each) go to `messages`.
FileStores OpenFileStores(const std::string& path, std::ostream& messages);
