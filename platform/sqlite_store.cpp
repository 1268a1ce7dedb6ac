#include "platform/sqlite_store.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <ostream>

namespace {

enum Kind { kInt = 0, kFloat = 1, kString = 2 };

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

}  // namespace

SqliteStore::SqliteStore(std::string path, std::ostream& messages)
    : path_(std::move(path)), messages_(messages) {
  std::string problem;
  OpenResult result = OpenFile(&problem);
  if (result == OpenResult::kDamaged) {
    Close();
    MoveAside(problem);
    memory().DeleteAll();
    result = OpenFile(&problem);
  }
  if (result != OpenResult::kOpened) {
    Close();
    messages_ << "sharik: cannot open the store " << path_ << " (" << problem
              << "); settings are kept in memory only\n";
    FailureAlreadyReported();
  }
}

SqliteStore::~SqliteStore() {
  Flush();
  Close();
}

SqliteStore::OpenResult SqliteStore::OpenFile(std::string* problem) {
  const int opened =
      sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (opened != SQLITE_OK) {
    *problem = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(opened);
    return IsDamage(opened) ? OpenResult::kDamaged : OpenResult::kUnavailable;
  }
  sqlite3_busy_timeout(db_, 200);
  const OpenResult loaded = LoadRows(problem);
  if (loaded != OpenResult::kOpened) return loaded;
  const char* upsert =
      "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
  if (sqlite3_prepare_v2(db_, upsert, -1, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &delete_, nullptr) !=
          SQLITE_OK) {
    *problem = sqlite3_errmsg(db_);
    return OpenResult::kUnavailable;
  }
  return OpenResult::kOpened;
}

// Reads every row into memory. A file with tables of its own but no valid "prefs" table is
// not a store of ours and counts as damaged.
SqliteStore::OpenResult SqliteStore::LoadRows(std::string* problem) {
  const auto failed = [&] {
    *problem = sqlite3_errmsg(db_);
    return IsDamage(sqlite3_extended_errcode(db_)) ? OpenResult::kDamaged
                                                   : OpenResult::kUnavailable;
  };
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
    return failed();
  }
  bool intact = sqlite3_step(check) == SQLITE_ROW &&
                std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
  sqlite3_finalize(check);
  if (!intact) {
    *problem = "the file fails its integrity check";
    return OpenResult::kDamaged;
  }

  sqlite3_stmt* tables = nullptr;
  sqlite3_prepare_v2(db_, "SELECT count(*), sum(name = 'prefs') FROM sqlite_schema", -1, &tables,
                     nullptr);
  int table_count = 0;
  int prefs_count = 0;
  if (tables && sqlite3_step(tables) == SQLITE_ROW) {
    table_count = sqlite3_column_int(tables, 0);
    prefs_count = sqlite3_column_int(tables, 1);
  }
  sqlite3_finalize(tables);
  if (table_count > 0 && prefs_count == 0) {
    *problem = "the file is a database without a prefs table";
    return OpenResult::kDamaged;
  }
  // Only a file that is ours (or empty) is changed: to the WAL journal, where every write
  // commits on its own and survives the game being killed.
  if (!Execute("PRAGMA journal_mode=WAL") || !Execute("PRAGMA synchronous=NORMAL")) {
    return failed();
  }
  if (!Execute("CREATE TABLE IF NOT EXISTS prefs("
               "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID")) {
    return failed();
  }

  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &rows, nullptr) !=
      SQLITE_OK) {
    *problem = "the prefs table has columns of its own: " + std::string(sqlite3_errmsg(db_));
    return OpenResult::kDamaged;
  }
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(rows)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
    if (!key) continue;
    // A row whose kind and value disagree is left out: it reads as missing.
    const int column_type = sqlite3_column_type(rows, 2);
    switch (sqlite3_column_int(rows, 1)) {
      case kInt:
        if (column_type == SQLITE_INTEGER) {
          memory().Set(key, static_cast<std::int32_t>(sqlite3_column_int(rows, 2)));
        }
        break;
      case kFloat:
        if (column_type == SQLITE_FLOAT || column_type == SQLITE_INTEGER) {
          memory().Set(key, static_cast<float>(sqlite3_column_double(rows, 2)));
        }
        break;
      case kString:
        if (column_type == SQLITE_TEXT) {
          memory().Set(key, std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows, 2)),
                                        static_cast<std::size_t>(sqlite3_column_bytes(rows, 2))));
        }
        break;
      default:
        break;
    }
  }
  if (step != SQLITE_DONE) {
    const OpenResult result = failed();
    sqlite3_finalize(rows);
    return result;
  }
  sqlite3_finalize(rows);
  return OpenResult::kOpened;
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
  messages_ << "sharik: cannot save to " << path_ << " (" << sqlite3_errmsg(db_)
            << "); keeping the values in memory and trying again later\n";
}
