#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "storage/history.h"
#include "storage/sqlite_file.h"
#include "storage/sqlite_statement.h"

struct sqlite3;

// The history as a table of its own ("history") in the store's SQLite file, beside the
// preferences. Open it after the store, which has already moved a damaged file aside. Rows
// whose values are not ours are left out and counted in one line; a "history" that is not our
// table (a view, a table without our columns) is put right: the file is copied aside, and the
// rows that can be read are kept in our table. A file that cannot be written is read as it is
// where possible and said once; new rows are kept in memory and written, after the rows the
// file holds, once it can be written (at the next change or at the exit).
class SqliteHistory : public History {
 public:
  SqliteHistory(std::string path, std::ostream& messages,
                sqlite_file::Access access = sqlite_file::Access::kReadWrite);
  ~SqliteHistory() override;

  void Adopt(std::vector<HistoryRow> rows) override;

  // Our table made to hold exactly `rows`, each screen's numbered in their order, on `db`
  // inside the caller's transaction (an import's).
  static bool PutRows(sqlite3* db, const std::vector<HistoryRow>& rows);

 private:
  // Opens the file to write and makes the table ours; its rows go to `rows` when asked for.
  bool Open(std::vector<HistoryRow>* rows, std::string* problem);
  void Close();
  // Adds a row after every other of its screen (renumbering them when no number is left).
  bool Insert(const HistoryRow& row);
  bool Renumber(const std::string& screen);
  bool DropOldest(const std::string& screen, std::size_t count);
  Outcome WriteAppend(const std::vector<Added>& added) override;
  Outcome WriteAll(const std::vector<HistoryRow>& rows) override;
  static Outcome Failed(int code);
  void ReportFailure() override;
  bool Reconnect() override;

  std::string path_;
  std::ostream& messages_;
  sqlite3* db_ = nullptr;
  sqlite_file::Statement insert_;
  sqlite_file::Statement last_;
  sqlite_file::Statement drop_;
  std::string problem_;  // what the last failed write met
  bool read_ = false;    // the file's rows are in memory (or there were none to read)
  bool read_only_ = false;
};
