/*
 * Keeps training results in a SQLite table, one row per result, ordered within a screen by seq.
 * The constructor opens the file, prepares the statements for appending and trimming, and passes
 * the stored rows to Load; afterwards WriteAppend and WriteAll carry changes to the table. Both go
 * through Insert, which numbers rows from next_seq_. When opening fails, db_ is left null and both
 * writers return false.
 */
#include "platform/sqlite_history.h"

#include <sqlite3.h>

#include <algorithm>
#include <ostream>

namespace {

// The same wait for another copy of the game that holds the file as the store's.
constexpr int kBusyWaitMilliseconds = 1000;

// Rows kept in order per screen by a number of their own ("seq"), in one tree with no index
// beside it: an append writes one place, and a screen's oldest rows are found at its start.
constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS history(screen TEXT NOT NULL, seq INTEGER NOT NULL, "
    "time INTEGER NOT NULL, result REAL NOT NULL, points INTEGER NOT NULL, "
    "experience INTEGER NOT NULL, PRIMARY KEY(screen, seq)) WITHOUT ROWID";

// Checks the range because sqlite3_column_int keeps just the low 32 bits: a stored 2147483648
// would read as -2147483648, so it is refused here.
bool IsInt32(sqlite3_stmt* rows, int column) {
  if (sqlite3_column_type(rows, column) != SQLITE_INTEGER) return false;
  const sqlite3_int64 value = sqlite3_column_int64(rows, column);
  return value == static_cast<std::int32_t>(value);
}

}  // namespace

SqliteHistory::SqliteHistory(std::string path, std::ostream& messages)
    : path_(std::move(path)), messages_(messages) {
  if (!Open()) {
    // The message is built before Close, since sqlite3_errmsg needs the handle.
    messages_ << "sharik: cannot keep the training history in " << path_ << " ("
              << (db_ ? sqlite3_errmsg(db_) : "the file cannot be opened")
              << "); new results are kept in memory only for now\n";
    Close();
    return;
  }
  LoadRows();
}

SqliteHistory::~SqliteHistory() { Close(); }

bool SqliteHistory::Open() {
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    return false;
  }
  sqlite3_busy_timeout(db_, kBusyWaitMilliseconds);
  // SQLite may open a write-protected file read-only even when asked for read and write, so that
  // is checked first. The table must exist before the statements on it can be prepared.
  return sqlite3_db_readonly(db_, "main") != 1 && Execute("PRAGMA journal_mode=WAL") &&
         Execute("PRAGMA synchronous=NORMAL") && Execute(kCreate) &&
         sqlite3_prepare_v2(db_,
                            "INSERT INTO history(screen, seq, time, result, points, experience) "
                            "VALUES(?1, ?6, ?2, ?3, ?4, ?5)",
                            -1, &insert_, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db_,
                            "DELETE FROM history WHERE screen = ?1 AND seq IN (SELECT seq FROM "
                            "history WHERE screen = ?1 ORDER BY seq LIMIT ?2)",
                            -1, &drop_, nullptr) == SQLITE_OK;
}

void SqliteHistory::LoadRows() {
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(db_,
                         "SELECT screen, time, result, points, experience, seq FROM history "
                         "ORDER BY screen, seq",
                         -1, &rows, nullptr) != SQLITE_OK) {
    return;
  }
  std::vector<HistoryRow> read;
  int left_out = 0;
  while (sqlite3_step(rows) == SQLITE_ROW) {
    const int result_type = sqlite3_column_type(rows, 2);
    // Types are checked before values are read, as the sqlite3_column getters convert rather than
    // fail.
    if (sqlite3_column_type(rows, 0) != SQLITE_TEXT ||
        sqlite3_column_type(rows, 1) != SQLITE_INTEGER ||
        (result_type != SQLITE_FLOAT && result_type != SQLITE_INTEGER) || !IsInt32(rows, 3) ||
        !IsInt32(rows, 4)) {
      ++left_out;
      continue;
    }
    std::int64_t& next = next_seq_[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))];
    // Stays one above the highest seq read for the screen: rows 3 and 7 give 8, so new rows sort
    // after them.
    next = std::max<std::int64_t>(next, sqlite3_column_int64(rows, 5) + 1);
    read.push_back({reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)),
                    sqlite3_column_int64(rows, 1),
                    static_cast<float>(sqlite3_column_double(rows, 2)), sqlite3_column_int(rows, 3),
                    sqlite3_column_int(rows, 4)});
  }
  sqlite3_finalize(rows);
  if (left_out > 0) {
    messages_ << "sharik: left out " << left_out << " unreadable row(s) of the training history in "
              << path_ << "\n";
  }
  Load(std::move(read));
}

// Works after a half-finished Open too: finalizing a null statement does nothing, and clearing the
// members turns a second Close, such as the destructor's, into a no-op.
void SqliteHistory::Close() {
  sqlite3_finalize(insert_);
  sqlite3_finalize(drop_);
  insert_ = nullptr;
  drop_ = nullptr;
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool SqliteHistory::Execute(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteHistory::Insert(const HistoryRow& row) {
  sqlite3_reset(insert_);
  // SQLITE_STATIC means the text is not copied, so row must outlive the step; the bindings are
  // cleared afterwards to leave no pointer to it.
  sqlite3_bind_text(insert_, 1, row.screen.data(), static_cast<int>(row.screen.size()),
                    SQLITE_STATIC);
  sqlite3_bind_int64(insert_, 2, row.time);
  sqlite3_bind_double(insert_, 3, row.result);
  sqlite3_bind_int(insert_, 4, row.points);
  sqlite3_bind_int(insert_, 5, row.experience);
  // The number is spent even if the step fails; a gap does no harm, since only the order counts.
  sqlite3_bind_int64(insert_, 6, next_seq_[row.screen]++);
  const bool done = sqlite3_step(insert_) == SQLITE_DONE;
  sqlite3_reset(insert_);
  sqlite3_clear_bindings(insert_);
  return done;
}

// Adds the row and, when dropped is above zero, removes that many of the screen's oldest in the
// same transaction. With rows 3, 4 and 5, an append with dropped 1 writes 6 and deletes 3.
bool SqliteHistory::WriteAppend(const HistoryRow& row, std::size_t dropped) {
  if (!db_) return false;
  if (dropped == 0) return Insert(row);  // commits on its own
  bool ok = Execute("BEGIN IMMEDIATE") && Insert(row);
  if (ok) {
    sqlite3_reset(drop_);
    sqlite3_bind_text(drop_, 1, row.screen.data(), static_cast<int>(row.screen.size()),
                      SQLITE_STATIC);
    sqlite3_bind_int64(drop_, 2, static_cast<sqlite3_int64>(dropped));
    ok = sqlite3_step(drop_) == SQLITE_DONE;
    sqlite3_reset(drop_);
    sqlite3_clear_bindings(drop_);
  }
  ok = ok && Execute("COMMIT");
  if (!ok) Execute("ROLLBACK");
  return ok;
}

bool SqliteHistory::WriteAll(const std::vector<HistoryRow>& rows) {
  if (!db_) return false;
  // The table is emptied below, so each screen counts from 0 again.
  next_seq_.clear();
  bool ok = Execute("BEGIN IMMEDIATE") && Execute("DELETE FROM history");
  for (auto row = rows.begin(); ok && row != rows.end(); ++row) ok = Insert(*row);
  ok = ok && Execute("COMMIT");
  if (!ok) Execute("ROLLBACK");
  return ok;
}

// db_ is null if the constructor gave up on the file, which leaves no SQLite message to quote.
void SqliteHistory::ReportFailure() {
  messages_ << "sharik: cannot save the training history to " << path_ << " ("
            << (db_ ? sqlite3_errmsg(db_) : "the file cannot be opened")
            << "); this run's results are kept in memory only\n";
}
