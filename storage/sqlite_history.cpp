/*
 * Keeps each screen's training results as numbered rows in an SQLite table, loading them at the
 * start and appending new ones later. Open connects, makes the table usable and prepares three
 * statements; if it fails, the rows are read through a separate read-only connection, and writes
 * answer kLater until Reconnect succeeds. WriteAppend and WriteAll each work in one transaction,
 * so a failure leaves the table as it was. The flag read_ says whether the file's rows are already
 * accounted for in memory, which decides whether a reconnection must load them.
 */
#include "storage/sqlite_history.h"

#include <sqlite3.h>

#include <filesystem>
#include <limits>
#include <map>
#include <ostream>

namespace {

using sqlite_file::Execute;
using sqlite_file::kHistoryTable;
using sqlite_file::Statement;
using sqlite_file::TableCheck;

constexpr const char* kInsert =
    "INSERT INTO history(screen, seq, time, result, points, experience) "
    "VALUES(?1, ?6, ?2, ?3, ?4, ?5)";

bool IsInt32(const Statement& rows, int column) {
  if (rows.Type(column) != SQLITE_INTEGER) return false;
  const std::int64_t value = rows.Int(column);
  // A value outside 32 bits changes in the cast and so fails the comparison: 2147483648 becomes
  // -2147483648, and its row is left out.
  return value == static_cast<std::int32_t>(value);
}

// The rows that can be read, each screen's in order; `left_out` counts those that cannot. A
// table or view without a "seq" is read in its own order; one without the other columns gives
// none.
std::vector<HistoryRow> ReadRows(sqlite3* db, int* left_out) {
  std::vector<HistoryRow> read;
  const std::string columns = "SELECT screen, time, result, points, experience FROM history";
  Statement rows(db, columns + " ORDER BY screen, seq");
  // Preparing fails when the table has no seq column, so the same columns are asked for without an
  // order.
  if (!rows.prepared()) rows = Statement(db, columns);
  while (rows.Step() == SQLITE_ROW) {
    const int result_type = rows.Type(2);
    // A foreign table may hold a whole result such as 12 as an integer, so both number types pass
    // for that column.
    if (rows.Type(0) != SQLITE_TEXT || rows.Type(1) != SQLITE_INTEGER ||
        (result_type != SQLITE_FLOAT && result_type != SQLITE_INTEGER) || !IsInt32(rows, 3) ||
        !IsInt32(rows, 4)) {
      ++*left_out;
      continue;
    }
    read.push_back({rows.Text(0), rows.Int(1), static_cast<float>(rows.Double(2)),
                    static_cast<std::int32_t>(rows.Int(3)),
                    static_cast<std::int32_t>(rows.Int(4))});
  }
  return read;
}

void BindRow(Statement& insert, const HistoryRow& row, std::int64_t seq) {
  insert.BindText(1, row.screen);
  insert.BindInt(2, row.time);
  insert.BindDouble(3, row.result);
  insert.BindInt(4, row.points);
  insert.BindInt(5, row.experience);
  insert.BindInt(6, seq);
}

}  // namespace

SqliteHistory::SqliteHistory(std::string path, std::ostream& messages, sqlite_file::Access access)
    : path_(std::move(path)),
      messages_(messages),
      read_only_(access == sqlite_file::Access::kReadOnly) {
  std::vector<HistoryRow> rows;
  std::string problem;
  int left_out = 0;
  if (!read_only_ && Open(&rows, &problem)) {
    read_ = true;
    Load(std::move(rows));
    return;
  }
  // Open can fail with the connection already made, so it is closed before the file is opened
  // again for reading.
  Close();
  std::error_code error;
  read_ = !std::filesystem::exists(path_, error);  // nothing there to read
  sqlite3* db = read_ ? nullptr : sqlite_file::OpenToRead(path_, &problem);
  if (db) {
    Load(ReadRows(db, &left_out));
    read_ = true;
  }
  sqlite3_close_v2(db);
  if (left_out > 0) {
    messages_ << "sharik: left out " << left_out << " unreadable row(s) of the training history in "
              << path_ << "\n";
  }
  if (!read_only_) {
    messages_ << "sharik: cannot "
              << (read_ ? "write the training history to " : "read the training history in ")
              << path_ << " (" << problem << "); new results are kept in memory and "
              << (db ? "written after the rows it holds" : "added to it") << " once it can be "
              << (db ? "written" : "read and written") << "\n";
  }
  Unreachable();
}

SqliteHistory::~SqliteHistory() {
  // The last flush needs the connection and this class's own write methods, neither of which is
  // left once the base destructor runs.
  Flush();
  Close();
}

// With rows null the table is still checked and put right, but its rows are not handed back,
// because memory already has them. On false db_ may be left open, so the caller must follow with
// Close.
bool SqliteHistory::Open(std::vector<HistoryRow>* rows, std::string* problem) {
  db_ = sqlite_file::OpenToWrite(path_, problem);
  if (!db_) return false;
  // A renumbering's scratch table stays in memory, whatever the folder for temporary files.
  Execute(db_, "PRAGMA temp_store=MEMORY");
  const TableCheck check = sqlite_file::CheckTable(db_, kHistoryTable);
  int left_out = 0;
  bool ok = true;
  if (check.state == TableCheck::State::kMissing) {
    ok = Execute(db_, kHistoryTable.CreateIfMissing());
  } else if (check.state == TableCheck::State::kForeign) {
    std::vector<HistoryRow> kept;
    std::string aside;
    if (!sqlite_file::PutOursInPlace(
            db_, path_, check, kHistoryTable, [&] { kept = ReadRows(db_, &left_out); },
            [&] { return PutRows(db_, kept); }, &aside, problem)) {
      *problem =
          "the history table is not ours (" + check.why + ") and cannot be put right: " + *problem;
      // Returns here because the shared exit below would replace this longer message with SQLite's
      // last error.
      return false;
    }
    messages_ << "sharik: the training history in " << path_ << " was not a table of ours ("
              << check.why << "); copied the file to " << aside << " and kept the " << kept.size()
              << " row(s) that could be read\n";
    if (rows) *rows = std::move(kept);
    rows = nullptr;  // read already
    left_out = 0;
  }
  if (ok) {
    insert_ = Statement(db_, kInsert);
    ok = insert_.prepared();
  }
  if (ok) {
    last_ = Statement(db_, "SELECT max(seq) FROM history WHERE screen = ?1");
    ok = last_.prepared();
  }
  if (ok) {
    // Goes by order, not by value, as the numbers may have gaps: of 4, 5 and 9, a count of 2
    // removes 4 and 5.
    drop_ = Statement(db_,
                      "DELETE FROM history WHERE screen = ?1 AND seq IN (SELECT seq FROM history "
                      "WHERE screen = ?1 ORDER BY seq LIMIT ?2)");
    ok = drop_.prepared();
  }
  if (!ok) {
    *problem = sqlite_file::Problem(db_);
    return false;
  }
  if (rows) {
    *rows = ReadRows(db_, &left_out);
    if (left_out > 0) {
      messages_ << "sharik: left out " << left_out
                << " unreadable row(s) of the training history in " << path_ << "\n";
    }
  }
  return true;
}

void SqliteHistory::Close() {
  // Statements go first: sqlite3_close_v2 keeps a connection alive while any of its statements is
  // not finalized.
  insert_ = {};
  last_ = {};
  drop_ = {};
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool SqliteHistory::Reconnect() {
  if (read_only_) return false;
  std::vector<HistoryRow> rows;
  std::string problem;
  if (!Open(read_ ? nullptr : &rows, &problem)) {
    Close();
    return false;
  }
  // A file that could not be read at the start is read now: this run's rows go after its own.
  if (!read_) LoadEarlier(std::move(rows));
  read_ = true;
  return true;
}

// The next number after every row of the screen; when the largest is the largest a number can
// be, or no number at all, the screen's rows are numbered again from 0 in their order.
bool SqliteHistory::Insert(const HistoryRow& row) {
  // The second attempt serves the case after a renumbering: rows at 5, 7 and 9223372036854775807
  // become 0, 1 and 2, and the new one gets 3.
  for (int attempt = 0; attempt < 2; ++attempt) {
    last_.BindText(1, row.screen);
    const bool stepped = last_.Step() == SQLITE_ROW;
    const int type = stepped ? last_.Type(0) : SQLITE_NULL;
    const std::int64_t last = stepped ? last_.Int(0) : 0;
    last_.Reset();
    if (!stepped) return false;
    // An empty screen gives a NULL maximum and starts at 0. Text or a blob ranks above every
    // number in SQLite, so one such seq makes the maximum no integer and leads to Renumber.
    if (type == SQLITE_NULL ||
        (type == SQLITE_INTEGER && last < std::numeric_limits<std::int64_t>::max())) {
      BindRow(insert_, row, type == SQLITE_NULL ? 0 : last + 1);
      return insert_.Run();
    }
    if (!Renumber(row.screen)) return false;
  }
  return false;
}

bool SqliteHistory::Renumber(const std::string& screen) {
  // Each step on the screen's rows, as a statement of its own, finalized before the next.
  const auto run = [&](const char* sql) {
    Statement statement(db_, sql);
    statement.BindText(1, screen);
    return statement.Run();
  };
  // Rows leave the table before they return, so this must run inside the caller's transaction,
  // which undoes the deletion if the insert fails. The insert fills by position: the columns
  // listed here must keep the table's own order.
  const bool ok = run("CREATE TEMP TABLE renumbered AS SELECT screen, row_number() OVER (ORDER "
                      "BY seq) - 1 AS seq, time, result, points, experience FROM history WHERE "
                      "screen = ?1") &&
                  run("DELETE FROM history WHERE screen = ?1") &&
                  Execute(db_, "INSERT INTO history SELECT * FROM temp.renumbered");
  // Dropped after a failure too, or the next CREATE could find the name taken.
  Execute(db_, "DROP TABLE IF EXISTS temp.renumbered");
  return ok;
}

bool SqliteHistory::DropOldest(const std::string& screen, std::size_t count) {
  drop_.BindText(1, screen);
  drop_.BindInt(2, static_cast<std::int64_t>(count));
  return drop_.Run();
}

History::Outcome SqliteHistory::WriteAppend(const std::vector<Added>& added) {
  if (!db_) return Outcome::kLater;
  int code = SQLITE_OK;
  const bool ok = sqlite_file::InTransaction(
      db_,
      [&] {
        for (const Added& one : added) {
          if (!Insert(one.row)) return false;
          if (one.dropped > 0 && !DropOldest(one.row.screen, one.dropped)) return false;
        }
        return true;
      },
      &problem_, &code);
  return ok ? Outcome::kWritten : Failed(code);
}

History::Outcome SqliteHistory::WriteAll(const std::vector<HistoryRow>& rows) {
  if (!db_) return Outcome::kLater;
  int code = SQLITE_OK;
  const bool ok = sqlite_file::InTransaction(
      db_, [&] { return PutRows(db_, rows); }, &problem_, &code);
  return ok ? Outcome::kWritten : Failed(code);
}

// A row that the file refuses outright (a constraint) would be refused again: it stays in
// memory for this run. Any other failure (no room, a lock, the file gone) is tried again.
History::Outcome SqliteHistory::Failed(int code) {
  // The low byte of an extended code is its primary code: 1299 & 0xff is 19, SQLITE_CONSTRAINT.
  return (code & 0xff) == SQLITE_CONSTRAINT ? Outcome::kRefused : Outcome::kLater;
}

void SqliteHistory::ReportFailure() {
  messages_ << "sharik: cannot save the training history to " << path_ << " ("
            << sqlite_file::WriteProblem(db_, problem_)
            << "); this run's results are kept in memory for now\n";
}

void SqliteHistory::Adopt(std::vector<HistoryRow> rows) {
  History::Adopt(std::move(rows));
  read_ = true;  // the file holds exactly these now
}

bool SqliteHistory::PutRows(sqlite3* db, const std::vector<HistoryRow>& rows) {
  if (!sqlite_file::EmptyTable(db, kHistoryTable)) return false;
  Statement insert(db, kInsert);
  std::map<std::string, std::int64_t, std::less<>> next;
  for (const HistoryRow& row : rows) {
    // Each screen counts from 0, where operator[] starts a new key: rows of screens A, B, A get 0,
    // 0, 1.
    BindRow(insert, row, next[row.screen]++);
    if (!insert.Run()) return false;
  }
  // With no rows the loop checks nothing, so this still reports a statement that could not be
  // prepared.
  return insert.prepared();
}
