/*
 * Opens the file once and writes keys, settings and history over that one connection inside a
 * single InTransaction call. The && chain stops at the first PutRows that returns false, and the
 * connection is closed either way.
 */
#include "platform/sqlite_replacer.h"

#include <sqlite3.h>

#include "platform/sqlite_file.h"
#include "platform/sqlite_history.h"
#include "platform/sqlite_settings_store.h"
#include "platform/sqlite_store.h"

bool SqliteReplacer::Replace(const KeptState& state, std::string* problem) {
  sqlite3* db = sqlite_file::OpenToWrite(path_, problem);
  if (!db) return false;
  const bool replaced = sqlite_file::InTransaction(
      db,
      [&] {
        return SqliteStore::PutRows(db, state.keys) &&
               SqliteSettingsStore::PutRows(db, state.settings) &&
               SqliteHistory::PutRows(db, state.history);
      },
      problem);
  sqlite3_close_v2(db);
  return replaced;
}
