// The native builds' session: its store in memory, or in an SQLite file.

#include "platform/memory_store.h"
#include "platform/sqlite_store.h"
#include "sim/session.h"

namespace {

std::unique_ptr<Store> OpenStore(const Session::Options& options, std::ostream& messages) {
  if (options.store_path.empty()) return std::make_unique<MemoryStore>();
  return std::make_unique<SqliteStore>(options.store_path, messages);
}

}  // namespace

Session::Session(const Options& options, std::ostream& messages)
    : Session(OpenStore(options, messages), options) {}
