#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "storage/persistent_store.h"
#include "storage/sqlite_file.h"

struct sqlite3;

// Text values in a table of their own ("settings") in the game's SQLite file, beside the
// saved keys: for what the player sets rather than earns. The file's own checks (damage,
// moving aside) belong to the saved keys' store, opened first. A row that is not text is
// skipped. A "settings" that is not our table (a view, a table without our columns) is put
// right: the file is copied aside, and the settings that can be read are kept in our table.
// A file that cannot be written is read as it is where possible and said once; the values
// are kept in memory, and every change tries again.
class SqliteSettingsStore : public PersistentStore {
 public:
  SqliteSettingsStore(std::string path, std::ostream& messages,
                      sqlite_file::Access access = sqlite_file::Access::kReadWrite);
  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  // Our table made to hold exactly `entries` (text values), on `db` inside the caller's
  // transaction (an import's).
  static bool PutRows(sqlite3* db, const std::vector<Entry>& entries);

 private:
  bool Write(bool delete_all, const Changes& changes) override;
  void ReportFailure() override;
  bool Reconnect() override;
  // Opens the file to write and makes the table ours; its rows are read into `rows`.
  bool Open(std::vector<Entry>* rows, std::string* problem);
  void Close();

  std::string path_;
  std::ostream& messages_;
  sqlite3* db_ = nullptr;
  std::string problem_;  // what the last failed write met
  bool read_only_ = false;
};
