/*
 * Keeps training results in the "history" table, numbered per screen, and loads them into memory
 * at the start. The constructor tries Open, which checks or repairs the table and prepares three
 * statements; if that fails, it reads the file without writing and leaves the writing to a later
 * Reconnect. Changes arrive through WriteAppend or WriteAll, each a single transaction whose error
 * code Failed turns into an outcome. db_ and the statements are usable between a successful Open
 * and the next Close. read_ decides whether a reconnect still has to fetch the file's rows.
 */
#include "storage/sqlite_history.h"

#include <sqlite3.h>

#include <filesystem>
#include <limits>
#include <map>
#include <ostream>

namespace {

using sqlite_file::Execute;
using sqlite_file::StepOnce;
using sqlite_file::TableCheck;

// Rows kept in order per screen by a number of their own ("seq"), in one tree with no index
// beside it: an append writes one place, and a screen's oldest rows are found at its start.
constexpr const char* kTable =
    "CREATE TABLE history(screen TEXT NOT NULL, seq INTEGER NOT NULL, time INTEGER NOT NULL, "
    "result REAL NOT NULL, points INTEGER NOT NULL, experience INTEGER NOT NULL, "
    "PRIMARY KEY(screen, seq)) WITHOUT ROWID";
// Must match kTable apart from IF NOT EXISTS, which SQLite leaves out of the text it stores. If
// the two drift apart, a table made here is taken for foreign at the next Open.
constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS history(screen TEXT NOT NULL, seq INTEGER NOT NULL, "
    "time INTEGER NOT NULL, result REAL NOT NULL, points INTEGER NOT NULL, "
    "experience INTEGER NOT NULL, PRIMARY KEY(screen, seq)) WITHOUT ROWID";
// The numbers follow BindRow, not the column order: ?6 is the seq, though it stands second.
constexpr const char* kInsert =
    "INSERT INTO history(screen, seq, time, result, points, experience) "
    "VALUES(?1, ?6, ?2, ?3, ?4, ?5)";

// The column list affects just the wording of the reason; the state depends on the text of kTable.
TableCheck Check(sqlite3* db) {
  return sqlite_file::CheckTable(db, "history", kTable,
                                 {"screen", "seq", "time", "result", "points", "experience"});
}

// A value that does not survive the cast is out of range: 5000000000 would come back as 705032704.
// Text such as "12" is refused too, since its stored type is not an integer.
bool IsInt32(sqlite3_stmt* rows, int column) {
  if (sqlite3_column_type(rows, column) != SQLITE_INTEGER) return false;
  const sqlite3_int64 value = sqlite3_column_int64(rows, column);
  return value == static_cast<std::int32_t>(value);
}

// The rows that can be read, each screen's in order; `left_out` counts those that cannot. A
// table or view without a "seq" is read in its own order; one without the other columns gives
// none.
std::vector<HistoryRow> ReadRows(sqlite3* db, int* left_out) {
  std::vector<HistoryRow> read;
  sqlite3_stmt* rows = nullptr;
  const char* columns = "SELECT screen, time, result, points, experience FROM history";
  // Without a "seq" column the first statement fails to compile and leaves `rows` null, so the
  // second can reuse it.
  if (sqlite3_prepare_v2(db, (std::string(columns) + " ORDER BY screen, seq").c_str(), -1, &rows,
                         nullptr) != SQLITE_OK &&
      sqlite3_prepare_v2(db, columns, -1, &rows, nullptr) != SQLITE_OK) {
    return read;
  }
  while (sqlite3_step(rows) == SQLITE_ROW) {
    const int result_type = sqlite3_column_type(rows, 2);
    // Column types in SQLite do not bind the values, so each row is checked. A whole number is
    // accepted as a result because a foreign table may store 3.0 as 3.
    if (sqlite3_column_type(rows, 0) != SQLITE_TEXT ||
        sqlite3_column_type(rows, 1) != SQLITE_INTEGER ||
        (result_type != SQLITE_FLOAT && result_type != SQLITE_INTEGER) || !IsInt32(rows, 3) ||
        !IsInt32(rows, 4)) {
      ++*left_out;
      continue;
    }
    read.push_back({reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)),
                    sqlite3_column_int64(rows, 1),
                    static_cast<float>(sqlite3_column_double(rows, 2)), sqlite3_column_int(rows, 3),
                    sqlite3_column_int(rows, 4)});
  }
  sqlite3_finalize(rows);
  return read;
}

// The screen's text is bound without a copy, so `row` must stay alive and unchanged until the
// statement has run; StepOnce then clears the binding.
void BindRow(sqlite3_stmt* insert, const HistoryRow& row, sqlite3_int64 seq) {
  sqlite3_bind_text(insert, 1, row.screen.data(), static_cast<int>(row.screen.size()),
                    SQLITE_STATIC);
  sqlite3_bind_int64(insert, 2, row.time);
  sqlite3_bind_double(insert, 3, row.result);
  sqlite3_bind_int(insert, 4, row.points);
  sqlite3_bind_int(insert, 5, row.experience);
  sqlite3_bind_int64(insert, 6, seq);
}

}  // namespace

SqliteHistory::SqliteHistory(std::string path, std::ostream& messages, sqlite_file::Access access)
    : path_(std::move(path)),
      messages_(messages),
      read_only_(access == sqlite_file::Access::kReadOnly) {
  std::vector<HistoryRow> rows;
  std::string problem;
  int left_out = 0;
  // Read-only access skips Open altogether, as Open could create the file, switch its journal or
  // rebuild the table.
  if (!read_only_ && Open(&rows, &problem)) {
    read_ = true;
    Load(std::move(rows));
    return;
  }
  // Open can fail half-way with a connection and some statements in place; they go before the file
  // is opened again for reading.
  Close();
  std::error_code error;
  read_ = !std::filesystem::exists(path_, error);  // nothing there to read
  sqlite3* db = read_ ? nullptr : sqlite_file::OpenToRead(path_, &problem);
  if (db) {
    Load(ReadRows(db, &left_out));
    read_ = true;
  }
  // From here on `db` is just tested for null, to word the message by whether the rows could be
  // read.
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
  // Read-only access ends here as well, even after a good read: db_ stays null and Reconnect
  // answers false, so both write methods return kLater.
  Unreachable();
}

// Flush needs the connection, so it comes before Close. It is called here because a base class
// destructor could no longer reach this class's overrides.
SqliteHistory::~SqliteHistory() {
  Flush();
  Close();
}

// `rows` is null when memory has the file's rows already. After false, db_ may still be open, and
// the caller must call Close, as the constructor and Reconnect do.
bool SqliteHistory::Open(std::vector<HistoryRow>* rows, std::string* problem) {
  db_ = sqlite_file::OpenToWrite(path_, problem);
  if (!db_) return false;
  // A renumbering's scratch table stays in memory, whatever the folder for temporary files.
  Execute(db_, "PRAGMA temp_store=MEMORY");
  const TableCheck check = Check(db_);
  int left_out = 0;
  bool ok = true;
  if (check.state == TableCheck::State::kMissing) {
    ok = Execute(db_, kCreate);
  } else if (check.state == TableCheck::State::kForeign) {
    std::vector<HistoryRow> kept;
    std::string aside;
    if (!sqlite_file::PutOursInPlace(
            db_, path_, check, kTable, [&] { kept = ReadRows(db_, &left_out); },
            [&] { return PutRows(db_, kept); }, &aside, problem)) {
      *problem =
          "the history table is not ours (" + check.why + ") and cannot be put right: " + *problem;
      return false;
    }
    messages_ << "sharik: the training history in " << path_ << " was not a table of ours ("
              << check.why << "); copied the file to " << aside << " and kept the " << kept.size()
              << " row(s) that could be read\n";
    // Moved after the message, which still needs the count. Clearing `rows` then skips the read
    // below, which would fetch the same rows a second time.
    if (rows) *rows = std::move(kept);
    rows = nullptr;  // read already
    left_out = 0;
  }
  // Statements are compiled against the tables that exist, so this has to wait until the table has
  // been made or put right.
  ok = ok && sqlite3_prepare_v2(db_, kInsert, -1, &insert_, nullptr) == SQLITE_OK &&
       sqlite3_prepare_v2(db_, "SELECT max(seq) FROM history WHERE screen = ?1", -1, &last_,
                          nullptr) == SQLITE_OK &&
       sqlite3_prepare_v2(db_,
                          "DELETE FROM history WHERE screen = ?1 AND seq IN (SELECT seq FROM "
                          "history WHERE screen = ?1 ORDER BY seq LIMIT ?2)",
                          -1, &drop_, nullptr) == SQLITE_OK;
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

// Statements go first: sqlite3_close_v2 keeps a connection alive while one of them remains.
// Everything is set to null, so closing twice, or after a partly failed Open, does no harm.
void SqliteHistory::Close() {
  for (sqlite3_stmt** statement : {&insert_, &last_, &drop_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool SqliteHistory::Reconnect() {
  if (read_only_) return false;
  std::vector<HistoryRow> rows;
  std::string problem;
  // Rows that are in memory are not asked for again, or they would be there twice. A failure
  // leaves read_ as it was, so the next attempt makes the same choice.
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
  // The second attempt is for the numbers that Renumber has just made. With a largest seq of 41
  // the row gets 42, and a screen without rows starts at 0. With 9223372036854775807 and three
  // rows, these become 0, 1 and 2, and the second attempt inserts 3.
  for (int attempt = 0; attempt < 2; ++attempt) {
    sqlite3_bind_text(last_, 1, row.screen.data(), static_cast<int>(row.screen.size()),
                      SQLITE_STATIC);
    const bool stepped = sqlite3_step(last_) == SQLITE_ROW;
    // max() gives a row even for an unknown screen, holding NULL. Type and value are both taken
    // before the reset, which ends access to them.
    const int type = stepped ? sqlite3_column_type(last_, 0) : SQLITE_NULL;
    const sqlite3_int64 last = stepped ? sqlite3_column_int64(last_, 0) : 0;
    sqlite3_reset(last_);
    sqlite3_clear_bindings(last_);
    if (!stepped) return false;
    // A seq stored as text sorts above the integers, so max() returns it; nothing can be added to
    // it, and the screen is renumbered.
    if (type == SQLITE_NULL ||
        (type == SQLITE_INTEGER && last < std::numeric_limits<sqlite3_int64>::max())) {
      BindRow(insert_, row, type == SQLITE_NULL ? 0 : last + 1);
      return StepOnce(insert_);
    }
    if (!Renumber(row.screen)) return false;
  }
  return false;
}

// Runs inside the caller's transaction, which brings the rows back if a step after the delete
// fails. Rows with seq 7, 9 and 20 come out as 0, 1 and 2.
bool SqliteHistory::Renumber(const std::string& screen) {
  sqlite3_stmt* copy = nullptr;
  bool ok = sqlite3_prepare_v2(db_,
                               "CREATE TEMP TABLE renumbered AS SELECT screen, row_number() OVER "
                               "(ORDER BY seq) - 1 AS seq, time, result, points, experience FROM "
                               "history WHERE screen = ?1",
                               -1, &copy, nullptr) == SQLITE_OK;
  if (ok) {
    sqlite3_bind_text(copy, 1, screen.data(), static_cast<int>(screen.size()), SQLITE_STATIC);
    ok = sqlite3_step(copy) == SQLITE_DONE;
  }
  sqlite3_finalize(copy);
  sqlite3_stmt* drop = nullptr;
  // The old rows go before the new ones come in, since a new number may equal an old one and
  // (screen, seq) is the primary key.
  ok = ok && sqlite3_prepare_v2(db_, "DELETE FROM history WHERE screen = ?1", -1, &drop, nullptr) ==
                 SQLITE_OK;
  if (ok) {
    sqlite3_bind_text(drop, 1, screen.data(), static_cast<int>(screen.size()), SQLITE_STATIC);
    ok = sqlite3_step(drop) == SQLITE_DONE;
  }
  sqlite3_finalize(drop);
  // SELECT * matches columns by position, so the order in the scratch table must stay that of the
  // history table.
  ok = ok && Execute(db_, "INSERT INTO history SELECT * FROM temp.renumbered");
  // Dropped after a failure too, otherwise the next renumbering on this connection would find the
  // name taken.
  Execute(db_, "DROP TABLE IF EXISTS temp.renumbered");
  return ok;
}

// Oldest means lowest seq, not earliest time: with 4, 5 and 9 and a count of 2, rows 4 and 5 go. A
// count above the number of rows empties the screen.
bool SqliteHistory::DropOldest(const std::string& screen, std::size_t count) {
  sqlite3_bind_text(drop_, 1, screen.data(), static_cast<int>(screen.size()), SQLITE_STATIC);
  sqlite3_bind_int64(drop_, 2, static_cast<sqlite3_int64>(count));
  return StepOnce(drop_);
}

History::Outcome SqliteHistory::WriteAppend(const std::vector<Added>& added) {
  if (!db_) return Outcome::kLater;
  int code = SQLITE_OK;
  const bool ok = sqlite_file::InTransaction(
      db_,
      [&] {
        // One transaction covers the whole batch, so after a failure none of it is in the file and
        // offering it again does not double rows.
        for (const Added& one : added) {
          if (!Insert(one.row)) return false;
          if (one.dropped > 0 && !DropOldest(one.row.screen, one.dropped)) return false;
        }
        return true;
      },
      &problem_, &code);
  return ok ? Outcome::kWritten : Failed(code);
}

// Replaces the table's content: a row in the file that is missing from `rows` is gone after the
// commit, and numbering restarts at 0 for each screen.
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
  // The mask reduces an extended code to its kind: SQLITE_CONSTRAINT_NOTNULL is 1299, or 5 * 256 +
  // 19, and gives 19. A result that is NaN ends here, because SQLite stores NaN as NULL and the
  // column forbids that.
  return (code & 0xff) == SQLITE_CONSTRAINT ? Outcome::kRefused : Outcome::kLater;
}

// problem_ is set by a failed transaction and may be old or empty when there is no connection;
// WriteProblem then uses fixed words instead.
void SqliteHistory::ReportFailure() {
  messages_ << "sharik: cannot save the training history to " << path_ << " ("
            << sqlite_file::WriteProblem(db_, problem_)
            << "); this run's results are kept in memory for now\n";
}

void SqliteHistory::Adopt(std::vector<HistoryRow> rows) {
  History::Adopt(std::move(rows));
  // Without this, a later Reconnect would load the file's rows and put them in front of the
  // adopted ones.
  read_ = true;  // the file holds exactly these now
}

// Opens no transaction itself, although it deletes the old rows first, so a caller without one
// could lose them on a failure. It prepares its own insert because it also runs before insert_
// exists and on other connections.
bool SqliteHistory::PutRows(sqlite3* db, const std::vector<HistoryRow>& rows) {
  sqlite3_stmt* insert = nullptr;
  bool ok = sqlite_file::EmptyTable(db, kCreate, "history") &&
            sqlite3_prepare_v2(db, kInsert, -1, &insert, nullptr) == SQLITE_OK;
  std::map<std::string, sqlite3_int64, std::less<>> next;
  for (auto row = rows.begin(); ok && row != rows.end(); ++row) {
    // A screen's counter starts at 0 when first looked up, so screens may be mixed: rows for A, B,
    // A get A 0, B 0, A 1.
    BindRow(insert, *row, next[row->screen]++);
    ok = StepOnce(insert);
  }
  sqlite3_finalize(insert);
  return ok;
}
