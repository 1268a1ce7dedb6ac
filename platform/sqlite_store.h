#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "platform/persistent_store.h"

struct sqlite3;
struct sqlite3_stmt;

// The store in an SQLite file (WAL journal). Reads come from a copy in memory, which always
// holds the committed state; every write is its own committed transaction.
//
// A file that is not a valid store is moved aside as "<file>.damaged-<UTC time>" with a
// message, and the game goes on with a fresh store: nothing is overwritten in place. A write
// that fails (read-only folder, full disk) is reported once; the value stays in memory and is
// written again with the next change and when the store closes.
class SqliteStore : public PersistentStore {
 public:
  // Messages (one line each) go to `messages`.
  SqliteStore(std::string path, std::ostream& messages);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  const std::string& path() const { return path_; }

 private:
  bool Write(bool delete_all, const Changes& changes) override;
  void ReportFailure() override;
  enum class OpenResult { kOpened, kDamaged, kUnavailable };
  OpenResult OpenFile(std::string* problem);
  OpenResult LoadRows(std::string* problem);
  void MoveAside(const std::string& problem);
  void Close();
  bool WriteChange(const std::string& key, const std::optional<Value>& value);
  bool Execute(const char* sql);

  std::string path_;
  std::ostream& messages_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
};
