#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>

#include "platform/history.h"

struct sqlite3;
struct sqlite3_stmt;

// The history as a table of its own ("history") in the store's SQLite file, beside the
// preferences. Open it after the store, which has already moved a damaged file aside. A file
// that cannot be written keeps the history in memory for this run, said once; rows whose
// values are not ours are left out and counted in one line.
class SqliteHistory : public History {
 public:
  SqliteHistory(std::string path, std::ostream& messages);
  ~SqliteHistory() override;

 private:
  bool Open();
  void LoadRows();
  void Close();
  bool Execute(const char* sql);
  bool Insert(const HistoryRow& row);
  bool WriteAppend(const HistoryRow& row, std::size_t dropped) override;
  bool WriteAll(const std::vector<HistoryRow>& rows) override;
  void ReportFailure() override;

  std::string path_;
  std::ostream& messages_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  sqlite3_stmt* drop_ = nullptr;
  // Each screen's number for its next row.
  std::map<std::string, std::int64_t, std::less<>> next_seq_;
};
