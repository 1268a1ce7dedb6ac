/*
 * Puts all three parts in over one connection, and the && chain stops at the first PutRows that
 * returns false, which InTransaction gets as the result of the whole change.
 */
#include "storage/sqlite_replacer.h"

#include <sqlite3.h>

#include "storage/sqlite_file.h"
#include "storage/sqlite_history.h"
#include "storage/sqlite_settings_store.h"
#include "storage/sqlite_store.h"

bool SqliteReplacer::Replace(const KeptState& state, std::string* problem) {
  sqlite3* db = sqlite_file::OpenToWrite(path_, problem);
  if (!db) return false;
  const bool replaced = sqlite_file::InTransaction(
      db,
      [&] {
        // PutRows is static in each class, so no store object or second connection is needed here.
        return SqliteStore::PutRows(db, state.keys) &&
               SqliteSettingsStore::PutRows(db, state.settings) &&
               SqliteHistory::PutRows(db, state.history);
      },
      problem);
  sqlite3_close_v2(db);
  return replaced;
}
