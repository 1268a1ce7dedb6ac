#include "storage/sqlite_store.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <thread>
#include <vector>

#include "storage/sqlite_file.h"

namespace {

using sqlite_file::Execute;
using sqlite_file::kPrefsTable;
using sqlite_file::Statement;

enum Kind { kInt = 0, kFloat = 1, kString = 2 };

// How long an open keeps trying while the file is busy in ways that do not wait by themselves
// (a copy setting up the same new file).
constexpr auto kOpenWait = std::chrono::seconds(5);

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// The value of one row, or nullopt when its kind and value cannot be read as one of ours.
std::optional<Store::Value> RowValue(const Statement& rows) {
  if (rows.Type(1) != SQLITE_INTEGER) return std::nullopt;
  const int value_type = rows.Type(2);
  switch (rows.Int(1)) {
    case kInt: {
      const std::int64_t number = rows.Int(2);
      if (value_type != SQLITE_INTEGER || number != static_cast<std::int32_t>(number)) break;
      return static_cast<std::int32_t>(number);
    }
    case kFloat:
      if (value_type != SQLITE_FLOAT && value_type != SQLITE_INTEGER) break;
      return static_cast<float>(rows.Double(2));
    case kString:
      if (value_type != SQLITE_TEXT) break;
      return rows.Text(2);
    default:
      break;
  }
  return std::nullopt;
}

// Binds a key and its kind and value to an upsert.
void BindEntry(Statement& upsert, const std::string& key, const Store::Value& value) {
  upsert.BindText(1, key);
  if (const auto* number = std::get_if<std::int32_t>(&value)) {
    upsert.BindInt(2, kInt);
    upsert.BindInt(3, *number);
  } else if (const auto* real = std::get_if<float>(&value)) {
    upsert.BindInt(2, kFloat);
    upsert.BindDouble(3, *real);
  } else {
    upsert.BindInt(2, kString);
    upsert.BindText(3, std::get<std::string>(value));
  }
}

}  // namespace

SqliteStore::SqliteStore(std::string path, std::ostream& messages, sqlite_file::Access access)
    : path_(std::move(path)), messages_(messages) {
  if (access == sqlite_file::Access::kReadOnly) {
    OpenToReadOnly();
    return;
  }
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
    memory().DeleteAll();
    std::string read_problem;
    unread_ = existed && !ReadWithoutWriting(&read_problem);
    if (unread_) {
      messages_ << "sharik: cannot read the store " << path_ << " (" << read_problem
                << "); playing from first-run values that are not saved, and leaving the file "
                   "as it is\n";
    } else {
      messages_ << "sharik: cannot write to the store " << path_ << " (" << problem << "); "
                << (existed ? "playing from it as it is, but progress cannot be saved for now"
                            : "settings are kept in memory only for now")
                << "; trying again at the next change\n";
    }
    Unreachable();
  }
  const std::string unreadable = UnreadableLine(path_);
  if (!unreadable.empty()) messages_ << unreadable << "\n";
}

SqliteStore::~SqliteStore() {
  Flush();
  Close();
}

void SqliteStore::OpenToReadOnly() {
  read_only_ = true;
  Unreachable();
  std::error_code error;
  if (!std::filesystem::exists(path_, error)) return;  // the first-run state, nothing made
  std::string problem;
  if (!ReadWithoutWriting(&problem)) {
    unread_ = true;
    messages_ << "sharik: cannot read the store " << path_ << " (" << problem << ")\n";
    return;
  }
  const std::string unreadable = UnreadableLine(path_);
  if (!unreadable.empty()) messages_ << unreadable << "\n";
}

SqliteStore::OpenResult SqliteStore::OpenForWriting(bool load, std::string* problem) {
  namespace fs = std::filesystem;
  std::error_code error;
  const bool existed = fs::exists(path_, error);
  const auto deadline = std::chrono::steady_clock::now() + kOpenWait;
  OpenResult result = OpenOnce(load, problem);
  while (result == OpenResult::kUnavailable && sqlite_file::IsBusy(last_error_) &&
         std::chrono::steady_clock::now() < deadline) {
    Close();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    result = OpenOnce(load, problem);
  }
  if (result != OpenResult::kOpened) {
    Close();
    if (!existed) sqlite_file::RemoveIfLeftEmpty(path_);
  }
  return result;
}

SqliteStore::OpenResult SqliteStore::OpenOnce(bool load, std::string* problem) {
  last_error_ = 0;
  int opened = SQLITE_OK;
  db_ = sqlite_file::Connect(path_, &opened, problem);
  if (!db_) {
    last_error_ = opened;
    return sqlite_file::IsDamage(opened) ? OpenResult::kDamaged : OpenResult::kUnavailable;
  }
  const OpenResult checked = CheckFile(problem);
  if (checked != OpenResult::kOpened) return checked;
  if (sqlite3_db_readonly(db_, "main") == 1) {
    *problem = "the file is read-only";
    return OpenResult::kUnavailable;
  }
  // Only a file that is ours (or empty) is changed: to the WAL journal, where every write
  // commits on its own and survives the game being killed.
  if (!Execute(db_, "PRAGMA journal_mode=WAL") || !Execute(db_, "PRAGMA synchronous=NORMAL") ||
      !Execute(db_, kPrefsTable.CreateIfMissing())) {
    return Failed(problem);
  }
  if (load) {
    const OpenResult loaded = LoadRows(problem);
    if (loaded != OpenResult::kOpened) return loaded;
  }
  upsert_ = Statement(db_, kUpsert);
  if (!upsert_.prepared()) return Failed(problem);
  delete_ = Statement(db_, "DELETE FROM prefs WHERE key = ?1");
  if (!delete_.prepared()) return Failed(problem);
  return OpenResult::kOpened;
}

bool SqliteStore::ReadWithoutWriting(std::string* problem) {
  db_ = sqlite_file::OpenToRead(path_, problem);
  const bool read =
      db_ && CheckFile(problem) == OpenResult::kOpened && LoadRows(problem) == OpenResult::kOpened;
  Close();
  return read;
}

SqliteStore::OpenResult SqliteStore::Failed(std::string* problem) {
  *problem = sqlite3_errmsg(db_);
  last_error_ = sqlite3_extended_errcode(db_);
  return sqlite_file::IsDamage(last_error_) ? OpenResult::kDamaged : OpenResult::kUnavailable;
}

// A file that fails its integrity check, or holds tables of its own but none of ours, or a
// "prefs" that is not our table, is not a store of ours and counts as damaged.
SqliteStore::OpenResult SqliteStore::CheckFile(std::string* problem) {
  {
    Statement check(db_, "PRAGMA quick_check");
    if (!check.prepared()) return Failed(problem);
    if (check.Step() != SQLITE_ROW) return Failed(problem);
    if (check.Text(0) != "ok") {
      *problem = "the file fails its integrity check";
      return OpenResult::kDamaged;
    }
  }

  Statement schema(db_,
                   "SELECT count(*), sum(name = 'prefs' COLLATE NOCASE), "
                   "sum(name = 'prefs' AND type = 'table' AND sql = ?1), "
                   "sum(name IN (?2, ?3, ?4) COLLATE NOCASE) FROM sqlite_schema");
  if (!schema.prepared()) return Failed(problem);
  const std::string definition = kPrefsTable.Definition();
  schema.BindText(1, definition);
  for (int i = 0; i < 3; ++i) schema.BindText(i + 2, sqlite_file::kOurTables[i]->name);
  if (schema.Step() != SQLITE_ROW) return Failed(problem);
  const std::int64_t object_count = schema.Int(0);
  const std::int64_t prefs_count = schema.Int(1);
  const std::int64_t ours_count = schema.Int(2);
  const std::int64_t our_names = schema.Int(3);
  if (prefs_count > 0 && ours_count != prefs_count) {
    *problem = "the file's prefs table is not ours";
    return OpenResult::kDamaged;
  }
  // The settings or the history may have made the file before the saved keys could.
  if (object_count > 0 && our_names == 0) {
    *problem = "the file is a database without a prefs table";
    return OpenResult::kDamaged;
  }
  return OpenResult::kOpened;
}

// Reads every row into memory; a row whose value cannot be read is kept as unreadable.
SqliteStore::OpenResult SqliteStore::LoadRows(std::string* problem) {
  Statement rows(db_, "SELECT key, kind, value FROM prefs");
  if (!rows.prepared()) {
    const OpenResult failed = Failed(problem);
    // A file that the settings or the history made holds no saved keys yet.
    const bool missing =
        sqlite_file::CheckTable(db_, kPrefsTable).state == sqlite_file::TableCheck::State::kMissing;
    return missing ? OpenResult::kOpened : failed;
  }
  std::vector<std::pair<std::string, std::optional<Value>>> read;
  int step = SQLITE_ROW;
  while ((step = rows.Step()) == SQLITE_ROW) {
    if (rows.Type(0) != SQLITE_TEXT) continue;  // no key of ours
    read.emplace_back(rows.Text(0), RowValue(rows));
  }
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
  // A file this run has not read is never written over, and an export writes nothing.
  if (unread_ || read_only_) return false;
  std::string problem;
  if (OpenForWriting(false, &problem) == OpenResult::kOpened) return true;
  Close();
  return false;
}

void SqliteStore::MoveAside(const std::string& problem) {
  namespace fs = std::filesystem;
  const std::string target = sqlite_file::DamagedName(path_);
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
    if (fs::exists(path_ + suffix, error)) fs::rename(path_ + suffix, target + suffix, error);
  }
  messages_ << "sharik: " << path_ << " is not a valid store (" << problem << "); moved it to "
            << target << " and started with a fresh store\n";
}

void SqliteStore::Close() {
  upsert_ = {};
  delete_ = {};
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool SqliteStore::WriteChange(const std::string& key, const std::optional<Value>& value) {
  if (!value) {
    delete_.BindText(1, key);
    return delete_.Run();
  }
  BindEntry(upsert_, key, *value);
  return upsert_.Run();
}

bool SqliteStore::Write(bool delete_all, const Changes& changes) {
  if (!db_) return false;
  const auto write = [&] {
    if (delete_all && !Execute(db_, "DELETE FROM prefs")) return false;
    for (const auto& [key, value] : changes) {
      if (!WriteChange(key, value)) return false;
    }
    return true;
  };
  // A single change commits on its own; a backlog left by a failure commits as one.
  if (!delete_all && changes.size() == 1) {
    if (write()) return true;
    problem_ = sqlite_file::Problem(db_);
    return false;
  }
  return sqlite_file::InTransaction(db_, write, &problem_);
}

void SqliteStore::ReportFailure() {
  messages_ << "sharik: cannot save to " << path_ << " ("
            << sqlite_file::WriteProblem(db_, problem_)
            << "); keeping the values in memory and trying again later\n";
}

void SqliteStore::Adopt(std::vector<Entry> entries) {
  PersistentStore::Adopt(std::move(entries));
  unread_ = false;  // the file holds exactly these now
}

bool SqliteStore::PutRows(sqlite3* db, const std::vector<Entry>& entries) {
  if (!sqlite_file::EmptyTable(db, kPrefsTable)) return false;
  Statement upsert(db, kUpsert);
  for (const Entry& entry : entries) {
    BindEntry(upsert, entry.key, entry.value);
    if (!upsert.Run()) return false;
  }
  return upsert.prepared();
}
