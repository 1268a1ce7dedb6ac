#pragma once

#include <span>
#include <string>
#include <string_view>

// The tables of the game's SQLite file, each written once: the statement that makes it, the
// definition that a file's table must match to be ours, and the columns that a check of a
// foreign table looks for all come from here.
namespace sqlite_file {

struct Column {
  std::string_view name;
  std::string_view type;  // with its constraints ("TEXT PRIMARY KEY NOT NULL"); empty for none
};

struct TableSchema {
  std::string_view name;
  std::span<const Column> columns;
  std::string_view key;  // a table constraint after the columns ("PRIMARY KEY(a, b)"), or empty

  // "CREATE TABLE name(...) WITHOUT ROWID": the definition as SQLite keeps it for our table.
  std::string Definition() const;
  // The statement that makes the table when it is missing.
  std::string CreateIfMissing() const;
};

// The saved keys ("prefs"), the settings and the training history.
extern const TableSchema kPrefsTable;
extern const TableSchema kSettingsTable;
extern const TableSchema kHistoryTable;
// The tables that make a file ours: a file holding others and none of these is not a store.
extern const TableSchema* const kOurTables[3];

}  // namespace sqlite_file
