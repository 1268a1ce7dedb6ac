#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "storage/persistent_store.h"
#include "storage/sqlite_file.h"
#include "storage/sqlite_statement.h"

struct sqlite3;

// The store in an SQLite file (WAL journal). Reads come from a copy in memory, which always
// holds the committed state; every write is its own committed transaction.
//
// A file that is not a valid store (not a database, a database of something else, a "prefs"
// table that is not ours) is moved aside as "<file>.damaged-<UTC time>" with a message, and
// the game goes on with a fresh store: nothing is overwritten in place. A row whose value
// cannot be read is reported once and kept as there without a value. A write that fails
// (read-only folder, full disk) is reported once; the value stays in memory and is written
// again with the next change and when the store closes. A file that cannot be opened for
// writing is read as it is where possible, and opened again at the next change; a file that
// is there but cannot be read at all is never written over: this run's values stay in
// memory. Another copy of the game holding the file is waited for, at the open and at every
// write.
//
// Opened to read only (for an export), it changes nothing and creates nothing.
class SqliteStore : public PersistentStore {
 public:
  // Messages (one line each) go to `messages`.
  SqliteStore(std::string path, std::ostream& messages,
              sqlite_file::Access access = sqlite_file::Access::kReadWrite);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  const std::string& path() const { return path_; }
  // The file is there but could not be read: nothing of it is in memory, and it is not
  // written over.
  bool file_unread() const { return unread_; }
  void Adopt(std::vector<Entry> entries) override;

  // Our table made to hold exactly `entries`, on `db` inside the caller's transaction (an
  // import's, which puts the settings and the history in place with it).
  static bool PutRows(sqlite3* db, const std::vector<Entry>& entries);

 private:
  bool Write(bool delete_all, const Changes& changes) override;
  void ReportFailure() override;
  bool Reconnect() override;
  enum class OpenResult { kOpened, kDamaged, kUnavailable };
  // Reads the file, if there is one, and never writes it.
  void OpenToReadOnly();
  // Opens the file for writing, waiting a while for another copy that holds it; reads its
  // rows into memory when `load`.
  OpenResult OpenForWriting(bool load, std::string* problem);
  OpenResult OpenOnce(bool load, std::string* problem);
  // Reads the rows of a file that cannot be written, without changing it; true when read.
  bool ReadWithoutWriting(std::string* problem);
  OpenResult CheckFile(std::string* problem);
  OpenResult LoadRows(std::string* problem);
  OpenResult Failed(std::string* problem);
  void MoveAside(const std::string& problem);
  void Close();
  bool WriteChange(const std::string& key, const std::optional<Value>& value);

  std::string path_;
  std::ostream& messages_;
  sqlite3* db_ = nullptr;
  sqlite_file::Statement upsert_;
  sqlite_file::Statement delete_;
  int last_error_ = 0;   // the extended code of the last failure, for waiting on a busy file
  std::string problem_;  // what the last failed write met
  bool unread_ = false;
  bool read_only_ = false;
};
