#include "storage/sqlite_tables.h"

namespace sqlite_file {

namespace {

// Key, kind (0 int, 1 float, 2 string) and value of every saved key.
constexpr Column kPrefsColumns[] = {
    {"key", "TEXT PRIMARY KEY NOT NULL"}, {"kind", "INTEGER NOT NULL"}, {"value", ""}};

constexpr Column kSettingsColumns[] = {{"name", "TEXT PRIMARY KEY NOT NULL"},
                                       {"value", "TEXT NOT NULL"}};

// Rows kept in order per screen by a number of their own ("seq"), in one tree with no index
// beside it: an append writes one place, and a screen's oldest rows are found at its start.
constexpr Column kHistoryColumns[] = {
    {"screen", "TEXT NOT NULL"},    {"seq", "INTEGER NOT NULL"},
    {"time", "INTEGER NOT NULL"},   {"result", "REAL NOT NULL"},
    {"points", "INTEGER NOT NULL"}, {"experience", "INTEGER NOT NULL"}};

// "name(columns, key) WITHOUT ROWID".
std::string Body(const TableSchema& table) {
  std::string body = std::string(table.name) + "(";
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    if (i > 0) body += ", ";
    body += table.columns[i].name;
    if (!table.columns[i].type.empty()) body += " " + std::string(table.columns[i].type);
  }
  if (!table.key.empty()) body += ", " + std::string(table.key);
  return body + ") WITHOUT ROWID";
}

}  // namespace

std::string TableSchema::Definition() const { return "CREATE TABLE " + Body(*this); }

std::string TableSchema::CreateIfMissing() const {
  return "CREATE TABLE IF NOT EXISTS " + Body(*this);
}

const TableSchema kPrefsTable{"prefs", kPrefsColumns, ""};
const TableSchema kSettingsTable{"settings", kSettingsColumns, ""};
const TableSchema kHistoryTable{"history", kHistoryColumns, "PRIMARY KEY(screen, seq)"};
const TableSchema* const kOurTables[3] = {&kPrefsTable, &kSettingsTable, &kHistoryTable};

}  // namespace sqlite_file
