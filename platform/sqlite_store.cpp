#include "platform/sqlite_store.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <ostream>
#include <thread>
#include <vector>

namespace {

enum Kind { kInt = 0, kFloat = 1, kString = 2 };

// How long one statement waits for another copy of the game that holds the file's lock, and
// how long an open keeps trying while the file is busy in ways that do not wait by themselves
// (a copy setting up the same new file).
constexpr int kBusyWaitMilliseconds = 1000;
constexpr auto kOpenWait = std::chrono::seconds(5);

// Our table, exactly as SQLite keeps its definition: any other "prefs" is not ours.
constexpr const char* kPrefsTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT "
    "ROWID";
constexpr const char* kCreatePrefs =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
    "value) WITHOUT ROWID";

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

bool IsDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool IsBusy(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// A file name as the path of a "file:" URI.
std::string UriPath(const std::string& path) {
  std::string escaped;
  for (const char c : path) {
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

// The value of one row, or nullopt when its kind and value cannot be read as one of ours.
std::optional<Store::Value> RowValue(sqlite3_stmt* rows) {
  if (sqlite3_column_type(rows, 1) != SQLITE_INTEGER) return std::nullopt;
  const int value_type = sqlite3_column_type(rows, 2);
  switch (sqlite3_column_int64(rows, 1)) {
    case kInt: {
      const sqlite3_int64 number = sqlite3_column_int64(rows, 2);
      if (value_type != SQLITE_INTEGER || number != static_cast<std::int32_t>(number)) break;
      return static_cast<std::int32_t>(number);
    }
    case kFloat:
      if (value_type != SQLITE_FLOAT && value_type != SQLITE_INTEGER) break;
      return static_cast<float>(sqlite3_column_double(rows, 2));
    case kString:
      if (value_type != SQLITE_TEXT) break;
      return std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows, 2)),
                         static_cast<std::size_t>(sqlite3_column_bytes(rows, 2)));
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace

SqliteStore::SqliteStore(std::string path, std::ostream& messages)
    : path_(std::move(path)), messages_(messages) {
  std::error_code error;
  const bool existed = std::filesystem::exists(path_, error);
  std::string problem;
  OpenResult result = OpenForWriting(true, &problem);
  if (result == OpenResult::kDamaged) {
    Close();
    MoveAside(problem);
    memory().DeleteAll();
    result = OpenForWriting(true, &problem);
  }
  if (result != OpenResult::kOpened) {
    Close();
    const bool read = existed && ReadWithoutWriting();
    messages_ << "sharik: cannot write to the store " << path_ << " (" << problem << "); "
              << (read ? "playing from it as it is, but progress cannot be saved for now"
                       : "settings are kept in memory only for now")
              << "; trying again at the next change\n";
    Unreachable();
  }
  const std::string unreadable = UnreadableLine(path_);
  if (!unreadable.empty()) messages_ << unreadable << "\n";
}

SqliteStore::~SqliteStore() {
  Flush();
  Close();
}

SqliteStore::OpenResult SqliteStore::OpenForWriting(bool load, std::string* problem) {
  namespace fs = std::filesystem;
  std::error_code error;
  const bool existed = fs::exists(path_, error);
  const auto deadline = std::chrono::steady_clock::now() + kOpenWait;
  OpenResult result = OpenOnce(load, problem);
  while (result == OpenResult::kUnavailable && IsBusy(last_error_) &&
         std::chrono::steady_clock::now() < deadline) {
    Close();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    result = OpenOnce(load, problem);
  }
  if (result != OpenResult::kOpened) {
    Close();
    // An empty file that this open made (the disk was full) is not left behind.
    if (!existed && fs::exists(path_, error) && fs::file_size(path_, error) == 0 &&
        !fs::exists(path_ + "-wal", error)) {
      fs::remove(path_, error);
    }
  }
  return result;
}

SqliteStore::OpenResult SqliteStore::OpenOnce(bool load, std::string* problem) {
  last_error_ = 0;
  const int opened =
      sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (opened != SQLITE_OK) {
    *problem = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(opened);
    last_error_ = opened;
    return IsDamage(opened) ? OpenResult::kDamaged : OpenResult::kUnavailable;
  }
  sqlite3_busy_timeout(db_, kBusyWaitMilliseconds);
  const OpenResult checked = CheckFile(problem);
  if (checked != OpenResult::kOpened) return checked;
  if (sqlite3_db_readonly(db_, "main") == 1) {
    *problem = "the file is read-only";
    return OpenResult::kUnavailable;
  }
  // Only a file that is ours (or empty) is changed: to the WAL journal, where every write
  // commits on its own and survives the game being killed.
  if (!Execute("PRAGMA journal_mode=WAL") || !Execute("PRAGMA synchronous=NORMAL") ||
      !Execute(kCreatePrefs)) {
    return Failed(problem);
  }
  if (load) {
    const OpenResult loaded = LoadRows(problem);
    if (loaded != OpenResult::kOpened) return loaded;
  }
  const char* upsert =
      "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
  if (sqlite3_prepare_v2(db_, upsert, -1, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &delete_, nullptr) !=
          SQLITE_OK) {
    return Failed(problem);
  }
  return OpenResult::kOpened;
}

bool SqliteStore::ReadWithoutWriting() {
  // Without locks and with the journal's index in memory: a folder that cannot be written
  // cannot hold the index file that SQLite keeps beside a WAL journal, and nobody can write
  // the file there meanwhile.
  const std::string uri = "file:" + UriPath(path_) + "?mode=ro&vfs=unix-none";
  bool read = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
              SQLITE_OK;
  std::string problem;
  read = read && Execute("PRAGMA locking_mode=EXCLUSIVE") &&
         CheckFile(&problem) == OpenResult::kOpened && LoadRows(&problem) == OpenResult::kOpened;
  Close();
  return read;
}

SqliteStore::OpenResult SqliteStore::Failed(std::string* problem) {
  *problem = sqlite3_errmsg(db_);
  last_error_ = sqlite3_extended_errcode(db_);
  return IsDamage(last_error_) ? OpenResult::kDamaged : OpenResult::kUnavailable;
}

// A file that fails its integrity check, or holds tables of its own but no "prefs" table, or a
// "prefs" that is not our table, is not a store of ours and counts as damaged.
SqliteStore::OpenResult SqliteStore::CheckFile(std::string* problem) {
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
    return Failed(problem);
  }
  const int checked = sqlite3_step(check);
  const bool intact =
      checked == SQLITE_ROW &&
      std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
  sqlite3_finalize(check);
  if (checked != SQLITE_ROW) return Failed(problem);
  if (!intact) {
    *problem = "the file fails its integrity check";
    return OpenResult::kDamaged;
  }

  sqlite3_stmt* schema = nullptr;
  if (sqlite3_prepare_v2(db_,
                         "SELECT count(*), sum(name = 'prefs' COLLATE NOCASE), "
                         "sum(name = 'prefs' AND type = 'table' AND sql = ?1) FROM sqlite_schema",
                         -1, &schema, nullptr) != SQLITE_OK) {
    return Failed(problem);
  }
  sqlite3_bind_text(schema, 1, kPrefsTable, -1, SQLITE_STATIC);
  const int step = sqlite3_step(schema);
  const int object_count = sqlite3_column_int(schema, 0);
  const int prefs_count = sqlite3_column_int(schema, 1);
  const int ours_count = sqlite3_column_int(schema, 2);
  sqlite3_finalize(schema);
  if (step != SQLITE_ROW) return Failed(problem);
  if (prefs_count > 0 && ours_count != prefs_count) {
    *problem = "the file's prefs table is not ours";
    return OpenResult::kDamaged;
  }
  if (object_count > 0 && prefs_count == 0) {
    *problem = "the file is a database without a prefs table";
    return OpenResult::kDamaged;
  }
  return OpenResult::kOpened;
}

// Reads every row into memory; a row whose value cannot be read is kept as unreadable.
SqliteStore::OpenResult SqliteStore::LoadRows(std::string* problem) {
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &rows, nullptr) !=
      SQLITE_OK) {
    return Failed(problem);
  }
  std::vector<std::pair<std::string, std::optional<Value>>> read;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(rows)) == SQLITE_ROW) {
    if (sqlite3_column_type(rows, 0) != SQLITE_TEXT) continue;  // no key of ours
    read.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)), RowValue(rows));
  }
  sqlite3_finalize(rows);
  if (step != SQLITE_DONE) return Failed(problem);
  for (auto& [key, value] : read) {
    if (value) {
      memory().Set(key, std::move(*value));
    } else {
      KeepUnreadable(key);
    }
  }
  return OpenResult::kOpened;
}

bool SqliteStore::Reconnect() {
  std::string problem;
  if (OpenForWriting(false, &problem) == OpenResult::kOpened) return true;
  Close();
  return false;
}

void SqliteStore::MoveAside(const std::string& problem) {
  namespace fs = std::filesystem;
  const std::string stamp = UtcStamp();
  std::string target = path_ + ".damaged-" + stamp;
  for (int n = 2; fs::exists(target); ++n)
    target = path_ + ".damaged-" + stamp + "-" + std::to_string(n);
  std::error_code error;
  fs::rename(path_, target, error);
  if (error) {
    messages_ << "sharik: " << path_ << " is not a valid store (" << problem
              << ") and could not be moved aside (" << error.message()
              << "); settings are kept in memory only\n";
    return;
  }
  // The journal files belong to the damaged file: they go with it, never into the fresh one.
  for (const char* suffix : {"-wal", "-shm"}) {
    if (fs::exists(path_ + suffix)) fs::rename(path_ + suffix, target + suffix, error);
  }
  messages_ << "sharik: " << path_ << " is not a valid store (" << problem << "); moved it to "
            << target << " and started with a fresh store\n";
}

void SqliteStore::Close() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(delete_);
  upsert_ = nullptr;
  delete_ = nullptr;
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool SqliteStore::Execute(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteStore::WriteChange(const std::string& key, const std::optional<Value>& value) {
  sqlite3_stmt* statement = value ? upsert_ : delete_;
  sqlite3_reset(statement);
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (value) {
    if (const auto* number = std::get_if<std::int32_t>(&*value)) {
      sqlite3_bind_int(statement, 2, kInt);
      sqlite3_bind_int(statement, 3, *number);
    } else if (const auto* real = std::get_if<float>(&*value)) {
      sqlite3_bind_int(statement, 2, kFloat);
      sqlite3_bind_double(statement, 3, *real);
    } else {
      const auto& text = std::get<std::string>(*value);
      sqlite3_bind_int(statement, 2, kString);
      sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
  }
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return done;
}

bool SqliteStore::Write(bool delete_all, const Changes& changes) {
  if (!db_) return false;
  // A single change commits on its own; a backlog left by a failure commits as one.
  const bool batch = delete_all || changes.size() > 1;
  bool ok = !batch || Execute("BEGIN IMMEDIATE");
  if (ok && delete_all) ok = Execute("DELETE FROM prefs");
  for (auto change = changes.begin(); ok && change != changes.end(); ++change) {
    ok = WriteChange(change->first, change->second);
  }
  if (ok && batch) ok = Execute("COMMIT");
  if (!ok && batch) Execute("ROLLBACK");
  return ok;
}

void SqliteStore::ReportFailure() {
  messages_ << "sharik: cannot save to " << path_ << " ("
            << (db_ ? sqlite3_errmsg(db_) : "the file cannot be opened")
            << "); keeping the values in memory and trying again later\n";
}
