/*
 * Holds text settings in memory and in one SQLite table. Opening creates a missing table or
 * replaces a foreign one, then loads the rows; if the file cannot be opened for writing, a
 * short-lived reading connection supplies them. Changes reach the file through Write, in one
 * transaction on db_, which is null while there is no connection for writing.
 */
#include "storage/sqlite_settings_store.h"

#include <sqlite3.h>

#include <filesystem>
#include <ostream>

#include "storage/sqlite_statement.h"

namespace {

using sqlite_file::Execute;
using sqlite_file::kSettingsTable;
using sqlite_file::Statement;
using sqlite_file::TableCheck;

constexpr const char* kUpsert =
    "INSERT INTO settings(name, value) VALUES(?1, ?2) ON CONFLICT(name) DO UPDATE SET value = "
    "excluded.value";

// The rows that can be read as settings (text names with text values); none when the table
// is missing or cannot be read at all.
std::vector<Store::Entry> ReadRows(sqlite3* db) {
  std::vector<Store::Entry> read;
  Statement rows(db, "SELECT name, value FROM settings");
  // Stops at the first code that is not a row: an unprepared statement (SQLITE_MISUSE) gives an
  // empty list, and an error part-way keeps the rows already read.
  while (rows.Step() == SQLITE_ROW) {
    if (rows.Type(0) != SQLITE_TEXT || rows.Type(1) != SQLITE_TEXT)
      continue;  // not a setting of ours: it reads as its default
    read.push_back({rows.Text(0), rows.Text(1)});
  }
  return read;
}

// A null `value` deletes the row; deleting a name that is not there still ends in SQLITE_DONE and
// so counts as success.
bool WriteRow(sqlite3* db, const std::string& name, const std::string* value) {
  Statement statement(db, value ? kUpsert : "DELETE FROM settings WHERE name = ?1");
  statement.BindText(1, name);
  if (value) statement.BindText(2, *value);
  return statement.Step() == SQLITE_DONE;
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(std::string path, std::ostream& messages,
                                         sqlite_file::Access access)
    : path_(std::move(path)),
      messages_(messages),
      read_only_(access == sqlite_file::Access::kReadOnly) {
  std::vector<Entry> rows;
  std::string problem;
  if (read_only_ || !Open(&rows, &problem)) {
    // A failed Open can leave db_ connected, so it is dropped before the file is opened again to
    // read.
    Close();
    std::error_code error;
    const bool there = std::filesystem::exists(path_, error);
    sqlite3* db = there ? sqlite_file::OpenToRead(path_, &problem) : nullptr;
    if (db) rows = ReadRows(db);
    sqlite3_close_v2(db);
    if (!read_only_) {
      messages_ << "sharik: cannot keep the settings in " << path_ << " (" << problem << "); "
                << (db ? "playing with those it holds, and " : "") << "changes hold for this run "
                << "only, trying again at the next change\n";
    }
    Unreachable();
  }
  for (Entry& row : rows) memory().Set(row.key, std::move(row.value));
}

SqliteSettingsStore::~SqliteSettingsStore() {
  // Must come before Close, since Write fails once db_ is null, and must run here: after this
  // destructor, virtual calls no longer reach this class's Write.
  Flush();
  Close();
}

bool SqliteSettingsStore::Open(std::vector<Entry>* rows, std::string* problem) {
  db_ = sqlite_file::OpenToWrite(path_, problem);
  if (!db_) return false;
  const TableCheck check = sqlite_file::CheckTable(db_, kSettingsTable);
  if (check.state == TableCheck::State::kMissing) {
    if (!Execute(db_, kSettingsTable.CreateIfMissing())) {
      *problem = sqlite_file::Problem(db_);
      return false;
    }
  } else if (check.state == TableCheck::State::kForeign) {
    std::string aside;
    // The first callback fills `rows` from the foreign table and the second writes them into ours,
    // so this branch returns without reading again.
    if (!sqlite_file::PutOursInPlace(
            db_, path_, check, kSettingsTable, [&] { *rows = ReadRows(db_); },
            [&] { return PutRows(db_, *rows); }, &aside, problem)) {
      *problem =
          "the settings table is not ours (" + check.why + ") and cannot be put right: " + *problem;
      return false;
    }
    messages_ << "sharik: the settings in " << path_ << " were not a table of ours (" << check.why
              << "); copied the file to " << aside << " and kept the " << rows->size()
              << " setting(s) that could be read\n";
    return true;
  }
  *rows = ReadRows(db_);
  return true;
}

void SqliteSettingsStore::Close() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool SqliteSettingsStore::Reconnect() {
  if (read_only_) return false;
  std::vector<Entry> ignored;  // what this run set goes over what the file held
  std::string problem;
  if (Open(&ignored, &problem)) return true;
  Close();
  return false;
}

bool SqliteSettingsStore::Write(bool delete_all, const Changes& changes) {
  if (!db_) return false;
  return sqlite_file::InTransaction(
      db_,
      [&] {
        // Emptying comes first so that the changes survive it: a file holding a and b, written
        // with delete_all and a = "1", ends with a alone.
        if (delete_all && !Execute(db_, "DELETE FROM settings")) return false;
        for (const auto& [name, value] : changes) {
          // No value, or one that is not text, leaves `text` null, and WriteRow then deletes the
          // row.
          const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
          if (!WriteRow(db_, name, text)) return false;
        }
        return true;
      },
      &problem_);
}

void SqliteSettingsStore::ReportFailure() {
  messages_ << "sharik: cannot save the settings to " << path_ << " ("
            << sqlite_file::WriteProblem(db_, problem_)
            << "); keeping them for this run and trying again later\n";
}

bool SqliteSettingsStore::PutRows(sqlite3* db, const std::vector<Entry>& entries) {
  if (!sqlite_file::EmptyTable(db, kSettingsTable)) return false;
  for (const Entry& entry : entries) {
    const std::string* text = std::get_if<std::string>(&entry.value);
    // An entry that is not text is passed over without failing the whole; a key listed twice keeps
    // its last value through the upsert.
    if (text && !WriteRow(db, entry.key, text)) return false;
  }
  return true;
}
