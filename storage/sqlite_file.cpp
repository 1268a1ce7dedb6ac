#include "storage/sqlite_file.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>

#include "storage/sqlite_statement.h"

namespace sqlite_file {

namespace {

// The text is 16 characters and a terminator, well within the buffer, and has no colons, so it can
// be part of a file name.
std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// A file name as the path of a "file:" URI.
std::string UriPath(const std::string& path) {
  std::string escaped;
  for (const char c : path) {
    // In a URI '?' starts the parameters, '#' the fragment and '%' an escape, so a raw one would
    // change which file is opened. "a?b" becomes "a%3Fb": '?' is 0x3F, written as its high and
    // then its low four bits.
    if (c == '%' || c == '?' || c == '#') {
      constexpr const char* kHex = "0123456789ABCDEF";
      escaped += '%';
      escaped += kHex[(c >> 4) & 0xf];
      escaped += kHex[c & 0xf];
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// Before SQLite's first connection: each connection's page cache takes a page as it first
// reads it, where SQLite's default lays out twenty at once at the first read (some 80 KB a
// connection, every page of it touched); the game's files are a few pages, and the window
// opens several connections before its first frame. Later calls change nothing.
void TakePagesAsRead() {
  static const bool configured =
      sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0) == SQLITE_OK;
  static_cast<void>(configured);
}

// An SQL identifier cannot be bound as a parameter, so it is spliced in with inner quotes doubled:
// a"b becomes "a""b".
std::string Quoted(const std::string& name) {
  std::string quoted = "\"";
  for (const char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

}  // namespace

bool IsDamage(int code) {
  // Extended result codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517, or 2
  // * 256 + 5, and masks to 5, SQLITE_BUSY.
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool IsBusy(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

sqlite3* OpenToRead(const std::string& path, std::string* problem) {
  namespace fs = std::filesystem;
  std::error_code error;
  const std::string file = "file:" + UriPath(path);
  const auto open = [problem](const std::string& uri, const char* setup) -> sqlite3* {
    TakePagesAsRead();
    sqlite3* db = nullptr;
    const int opened =
        sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (opened == SQLITE_OK) sqlite3_busy_timeout(db, kBusyWaitMilliseconds);
    if (opened == SQLITE_OK && Execute(db, setup)) return db;
    *problem = db ? sqlite3_errmsg(db) : sqlite3_errstr(opened);
    sqlite3_close_v2(db);
    return nullptr;
  };
  // Without a journal, the file is all there is, and SQLite is told that nothing changes it
  // meanwhile (else it would want to make a journal to read through).
  if (!fs::exists(path + "-wal", error)) {
    return open(file + "?mode=ro&immutable=1", "SELECT count(*) FROM sqlite_schema");
  }
  // With one, as a reader beside a copy of the game that may be writing, where the journal's
  // index can be shared; else (a read-only folder cannot hold that index, and nobody can
  // write there meanwhile) without locks and with the index in memory.
  if (sqlite3* shared = open(file + "?mode=ro", "SELECT count(*) FROM sqlite_schema")) {
    return shared;
  }
  return open(file + "?mode=ro&vfs=unix-none", "PRAGMA locking_mode=EXCLUSIVE");
}

sqlite3* Connect(const std::string& path, int* code, std::string* problem) {
  TakePagesAsRead();
  sqlite3* db = nullptr;
  *code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (*code != SQLITE_OK) {
    *problem = db ? sqlite3_errmsg(db) : sqlite3_errstr(*code);
    sqlite3_close_v2(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, kBusyWaitMilliseconds);
  return db;
}

sqlite3* OpenToWrite(const std::string& path, std::string* problem) {
  namespace fs = std::filesystem;
  std::error_code error;
  // Noted before Connect, which may create the file; afterwards a new file could not be told from
  // an old one.
  const bool existed = fs::exists(path, error);
  int code = SQLITE_OK;
  sqlite3* db = Connect(path, &code, problem);
  bool ok = db != nullptr;
  if (ok) {
    // SQLite falls back to read-only without an error when the system denies writing, so a
    // successful open does not prove that the file can be written.
    if (sqlite3_db_readonly(db, "main") == 1) {
      *problem = "the file is read-only";
      ok = false;
    } else if (!Execute(db, "PRAGMA journal_mode=WAL") ||
               !Execute(db, "PRAGMA synchronous=NORMAL")) {
      *problem = Problem(db);
      ok = false;
    }
  }
  if (ok) return db;
  // Closed before the removal below, so that SQLite no longer has the file open when its size is
  // checked.
  sqlite3_close_v2(db);
  if (!existed) RemoveIfLeftEmpty(path);
  return nullptr;
}

void RemoveIfLeftEmpty(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  // An empty file with a journal beside it is kept, as its content may still be in the journal.
  // When the size cannot be read, file_size gives the largest value, not 0, and the file stays.
  if (fs::exists(path, error) && fs::file_size(path, error) == 0 &&
      !fs::exists(path + "-wal", error)) {
    fs::remove(path, error);
  }
}

std::string DamagedName(const std::string& path) {
  namespace fs = std::filesystem;
  const std::string stamp = UtcStamp();
  std::string target = path + ".damaged-" + stamp;
  std::error_code error;
  // A second copy within the same second gets "-2", the next "-3".
  for (int n = 2; fs::exists(target, error); ++n) {
    target = path + ".damaged-" + stamp + "-" + std::to_string(n);
  }
  return target;
}

bool Execute(sqlite3* db, const std::string& sql) {
  return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string Problem(sqlite3* db) {
  if (!db) return "the file cannot be opened";
  // A transaction's body can return false without an SQLite error, and SQLite's own text would
  // then be "not an error".
  if (sqlite3_errcode(db) == SQLITE_OK) return "the write was refused";
  return sqlite3_errmsg(db);
}

std::string WriteProblem(sqlite3* db, const std::string& problem) {
  return db ? problem : "the file cannot be opened";
}

bool EmptyTable(sqlite3* db, const TableSchema& table) {
  return Execute(db, table.CreateIfMissing()) &&
         Execute(db, "DELETE FROM " + std::string(table.name));
}

TableCheck CheckTable(sqlite3* db, const TableSchema& table) {
  TableCheck check;
  Statement found(db, "SELECT type, name, sql FROM sqlite_schema WHERE name = ?1 COLLATE NOCASE");
  if (!found.prepared()) return check;
  found.BindText(1, table.name);
  if (found.Step() == SQLITE_ROW) {
    check.type = found.Text(0);
    check.name = found.Text(1);
    if (check.type == "table" && found.Text(2) == table.Definition()) {
      check.state = TableCheck::State::kOurs;
    } else {
      check.state = TableCheck::State::kForeign;
      check.why = "it is " + std::string(check.type == "index" ? "an " : "a ") + check.type;
    }
  }
  if (check.state != TableCheck::State::kForeign || check.type != "table") return check;
  // A table of that name, but not ours: say which of our columns it lacks, if any.
  check.why = "it is laid out otherwise";
  for (const Column& column : table.columns) {
    Statement has(db, "SELECT count(*) FROM pragma_table_info(" + Quoted(check.name) +
                          ") WHERE name = ?1 COLLATE NOCASE");
    if (!has.prepared()) break;
    has.BindText(1, column.name);
    if (has.Step() == SQLITE_ROW && has.Int(0) == 0) {
      check.why = "it has no column \"" + std::string(column.name) + "\"";
      break;
    }
  }
  return check;
}

std::string CopyAside(sqlite3* db, const std::string& path, std::string* problem) {
  const std::string target = DamagedName(path);
  Statement copy(db, "VACUUM INTO ?1");
  copy.BindText(1, target);
  if (copy.Step() != SQLITE_DONE) {
    *problem = Problem(db);
    return {};
  }
  return target;
}

bool DropForeign(sqlite3* db, const TableCheck& check) {
  // The type is spliced into the SQL as a keyword, so nothing but these four kinds gets through.
  if (check.type != "table" && check.type != "view" && check.type != "index" &&
      check.type != "trigger") {
    return false;
  }
  const std::string drop = "DROP " + check.type + " " + Quoted(check.name);
  return Execute(db, drop.c_str());
}

bool PutOursInPlace(sqlite3* db, const std::string& path, const TableCheck& check,
                    const TableSchema& table, const std::function<void()>& read,
                    const std::function<bool()>& write, std::string* aside, std::string* problem) {
  *aside = CopyAside(db, path, problem);
  if (aside->empty()) return false;
  return InTransaction(
      db,
      [&] {
        read();
        return DropForeign(db, check) && Execute(db, table.Definition()) && write();
      },
      problem);
}

bool InTransaction(sqlite3* db, const std::function<bool()>& body, std::string* problem,
                   int* code) {
  const auto failed = [&] {
    *problem = Problem(db);
    if (code) *code = sqlite3_extended_errcode(db);
  };
  // IMMEDIATE takes the write lock at the start, so a wait for another connection happens here and
  // not after `body` has done part of its work.
  if (!Execute(db, "BEGIN IMMEDIATE")) {
    failed();
    return false;
  }
  if (body() && Execute(db, "COMMIT")) return true;
  // The error is saved before ROLLBACK, whose own success would replace it. The rollback is also
  // needed after a failed COMMIT, which can leave the transaction open.
  failed();
  Execute(db, "ROLLBACK");
  return false;
}

}  // namespace sqlite_file
