/*
 * Loads text settings from their table at construction and writes changes back when the base class
 * passes them to Write. A successful Open leaves db_ set and the table in place; after a failed
 * one the callers run Close, so a null db_ means no usable file and Write returns false. Reconnect
 * opens the file again without rereading it.
 */
#include "platform/sqlite_settings_store.h"

#include <sqlite3.h>

#include <ostream>

namespace {

constexpr int kBusyWaitMilliseconds = 1000;

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(std::string path, std::ostream& messages)
    : path_(std::move(path)), messages_(messages) {
  std::string problem;
  if (!Open(&problem)) {
    Close();
    messages_ << "sharik: cannot keep the settings in " << path_ << " (" << problem
              << "); they hold for this run only, trying again at the next change\n";
    Unreachable();
    return;
  }
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT name, value FROM settings", -1, &rows, nullptr) !=
      SQLITE_OK) {
    return;
  }
  while (sqlite3_step(rows) == SQLITE_ROW) {
    if (sqlite3_column_type(rows, 0) != SQLITE_TEXT || sqlite3_column_type(rows, 1) != SQLITE_TEXT)
      continue;  // not a setting of ours: it reads as its default
    // Goes straight to memory(), as Set would queue each loaded row as a change and write it back.
    memory().Set(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)),
                 std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows, 1)),
                             static_cast<std::size_t>(sqlite3_column_bytes(rows, 1))));
  }
  sqlite3_finalize(rows);
}

SqliteSettingsStore::~SqliteSettingsStore() {
  // Has to run here, before Close: Flush calls the virtual Write, which needs this class and an
  // open db_.
  Flush();
  Close();
}

bool SqliteSettingsStore::Open(std::string* problem) {
  // Without SQLITE_OPEN_CREATE a missing file is an error, so the file has to exist already.
  const int opened = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
  if (opened != SQLITE_OK) {
    *problem = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(opened);
    return false;
  }
  sqlite3_busy_timeout(db_, kBusyWaitMilliseconds);
  if (sqlite3_db_readonly(db_, "main") == 1) {
    *problem = "the file is read-only";
    return false;
  }
  if (!Execute("CREATE TABLE IF NOT EXISTS settings(name TEXT PRIMARY KEY NOT NULL, value TEXT "
               "NOT NULL) WITHOUT ROWID")) {
    *problem = sqlite3_errmsg(db_);
    return false;
  }
  return true;
}

void SqliteSettingsStore::Close() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool SqliteSettingsStore::Execute(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteSettingsStore::Reconnect() {
  std::string problem;
  if (Open(&problem)) return true;
  // sqlite3_open_v2 usually hands back a handle even on failure, and it must be closed.
  Close();
  return false;
}

bool SqliteSettingsStore::Write(bool delete_all, const Changes& changes) {
  if (!db_) return false;
  bool ok = Execute("BEGIN IMMEDIATE");
  // Comes before the changes, which were made after the deletion: DeleteAll followed by a Set of
  // "a" ends with "a" as the one row.
  if (ok && delete_all) ok = Execute("DELETE FROM settings");
  for (auto change = changes.begin(); ok && change != changes.end(); ++change) {
    // Null for a deleted key and for a value that is not text; both remove the row.
    const std::string* text = change->second ? std::get_if<std::string>(&*change->second) : nullptr;
    sqlite3_stmt* statement = nullptr;
    ok = sqlite3_prepare_v2(db_,
                            text ? "INSERT INTO settings(name, value) VALUES(?1, ?2) ON "
                                   "CONFLICT(name) DO UPDATE SET value = excluded.value"
                                 : "DELETE FROM settings WHERE name = ?1",
                            -1, &statement, nullptr) == SQLITE_OK;
    if (ok) {
      sqlite3_bind_text(statement, 1, change->first.data(), static_cast<int>(change->first.size()),
                        SQLITE_STATIC);
      if (text) {
        sqlite3_bind_text(statement, 2, text->data(), static_cast<int>(text->size()),
                          SQLITE_STATIC);
      }
      ok = sqlite3_step(statement) == SQLITE_DONE;
    }
    // Ends the statement before COMMIT and frees it after a failed step too; a null one from a
    // failed prepare is ignored.
    sqlite3_finalize(statement);
  }
  ok = ok && Execute("COMMIT");
  if (!ok) Execute("ROLLBACK");
  return ok;
}

void SqliteSettingsStore::ReportFailure() {
  messages_ << "sharik: cannot save the settings to " << path_ << " ("
            << (db_ ? sqlite3_errmsg(db_) : "the file cannot be opened")
            << "); keeping them for this run and trying again later\n";
}
