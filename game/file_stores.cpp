/*
 * Makes the game's stores in one of three ways: in memory, over a SQLite file for play, or over
 * the same file for reading only. All the stores of a file share its path.
 */
#include "game/file_stores.h"

#include <filesystem>

#include "progress/first_run.h"
#include "storage/memory_store.h"
#include "storage/sqlite_history.h"
#include "storage/sqlite_replacer.h"
#include "storage/sqlite_settings_store.h"
#include "storage/sqlite_store.h"

GameStores MemoryStores() {
  return {std::make_unique<MemoryStore>(), std::make_unique<MemoryStore>(),
          std::make_unique<MemoryHistory>(), std::make_unique<MemoryReplacer>()};
}

GameStores OpenFileStores(const std::string& path, std::ostream& messages) {
  GameStores stores;
  stores.saved = std::make_unique<SqliteStore>(path, messages);
  stores.settings = std::make_unique<SqliteSettingsStore>(path, messages);
  stores.history = std::make_unique<SqliteHistory>(path, messages);
  stores.replacer = std::make_unique<SqliteReplacer>(path);
  return stores;
}

std::optional<GameStores> ReadFileStores(const std::string& path, std::ostream& messages) {
  constexpr auto kRead = sqlite_file::Access::kReadOnly;
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    GameStores first_run = MemoryStores();
    // The defaults go into the memory store, so an export has a first-run state to show while no
    // file appears on disk.
    WriteFirstRunDefaults(*first_run.saved);
    return first_run;
  }
  auto saved = std::make_unique<SqliteStore>(path, messages, kRead);
  // Asked before the other two are opened, so an unreadable file ends here.
  if (saved->file_unread()) return std::nullopt;
  GameStores stores;
  stores.saved = std::move(saved);
  stores.settings = std::make_unique<SqliteSettingsStore>(path, messages, kRead);
  stores.history = std::make_unique<SqliteHistory>(path, messages, kRead);
  // The replacer stays null, so callers must not import through these stores.
  return stores;
}
