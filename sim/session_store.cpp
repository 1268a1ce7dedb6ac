// The native builds' session: its store and history in memory, or in an SQLite file.

#include "platform/memory_store.h"
#include "platform/sqlite_history.h"
#include "platform/sqlite_store.h"
#include "sim/session.h"

namespace {

std::unique_ptr<Store> OpenStore(const Session::Options& options, std::ostream& messages) {
  if (options.store_path.empty()) return std::make_unique<MemoryStore>();
  return std::make_unique<SqliteStore>(options.store_path, messages);
}

// The history in the store's file, opened after the store has moved a damaged file aside.
std::unique_ptr<History> OpenHistory(const Session::Options& options, std::ostream& messages) {
  if (options.store_path.empty()) return std::make_unique<MemoryHistory>();
  return std::make_unique<SqliteHistory>(options.store_path, messages);
}

}  // namespace

Session::Opened Session::Open(const Options& options, std::ostream& messages) {
  Opened opened;
  opened.store = OpenStore(options, messages);
  opened.history = OpenHistory(options, messages);
  return opened;
}

Session::Session(const Options& options, std::ostream& messages)
    : Session(Open(options, messages), options) {}

Session::Session(Opened opened, const Options& options)
    : Session(std::move(opened.store), options, std::move(opened.history)) {}
