#pragma once

#include <iosfwd>
#include <string>

#include "platform/persistent_store.h"

struct sqlite3;

// Text values in a table of their own ("settings") in the game's SQLite file, beside the
// saved keys: for what the player sets rather than earns. The file's own checks (damage,
// moving aside) belong to the saved keys' store, opened first. A row that is not text is
// skipped; a file that cannot be written is said once, the values are kept in memory, and
// every change tries again.
class SqliteSettingsStore : public PersistentStore {
 public:
  SqliteSettingsStore(std::string path, std::ostream& messages);
  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

 private:
  bool Write(bool delete_all, const Changes& changes) override;
  void ReportFailure() override;
  bool Reconnect() override;
  bool Open(std::string* problem);
  void Close();
  bool Execute(const char* sql);

  std::string path_;
  std::ostream& messages_;
  sqlite3* db_ = nullptr;
};
