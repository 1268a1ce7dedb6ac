#include "game/file_stores.h"

#include "platform/memory_store.h"
#include "platform/sqlite_history.h"
#include "platform/sqlite_settings_store.h"
#include "platform/sqlite_store.h"

GameStores MemoryStores() {
  return {std::make_unique<MemoryStore>(), std::make_unique<MemoryStore>(),
          std::make_unique<MemoryHistory>()};
}

GameStores OpenFileStores(const std::string& path, std::ostream& messages) {
  GameStores stores;
  stores.saved = std::make_unique<SqliteStore>(path, messages);
  stores.settings = std::make_unique<SqliteSettingsStore>(path, messages);
  stores.history = std::make_unique<SqliteHistory>(path, messages);
  return stores;
}
