#include "game/file_stores.h"

#include "platform/sqlite_history.h"
#include "platform/sqlite_store.h"

FileStores OpenFileStores(const std::string& path, std::ostream& messages) {
  FileStores stores;
  stores.store = std::make_unique<SqliteStore>(path, messages);
  stores.history = std::make_unique<SqliteHistory>(path, messages);
  return stores;
}
