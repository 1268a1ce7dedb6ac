// The history and settings tables of the game's SQLite file when something else of their name
// is there (a view, a table without one of our columns, a table laid out otherwise): the file is
// copied aside whole, the rows that can be read are kept, the table becomes ours again, and one
// line says what was wrong.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "storage/sqlite_history.h"
#include "storage/sqlite_settings_store.h"
#include "storage/sqlite_store.h"
#include "tests/support/store_files.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

struct Foreign {
  const char* table;  // "history" or "settings"
  const char* what;
  const char* sql;   // run on a file that holds our tables, after ours of that name is dropped
  const char* said;  // what the one line names as wrong
  std::size_t kept;  // rows that can still be read
  const char* type;  // what the copy put aside holds under that name
};

// Opens the table's store on the file beside the saved keys (which hold ReactLevel 7), adds a
// row when asked, and gives how many rows it holds.
std::size_t Open(const Foreign& c, const std::string& path, std::ostream& messages, bool add) {
  SqliteStore store(path, messages);
  EXPECT_EQ(store.GetInt("ReactLevel"), 7);
  if (std::string(c.table) == "history") {
    SqliteHistory history(path, messages);
    const std::size_t held = history.size();
    if (add) history.Append("Speed_1", 9.0f, 9, 9);
    return held;
  }
  SqliteSettingsStore settings(path, messages);
  const std::size_t held = settings.Entries().size();
  if (add) settings.SetString("vibration", "off");
  return held;
}

// The copy of the file that was put aside, or empty.
std::string Aside(const TempDir& folder) {
  for (const fs::path& entry : folder.Entries()) {
    const std::string name = entry.filename().string();
    if (name.rfind("prefs.sqlite3.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos) {
      return entry.string();
    }
  }
  return {};
}

// How many objects of `name` and `type` the file holds.
int Objects(const std::string& path, const std::string& name, const std::string& type) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* count = nullptr;
  const std::string sql =
      "SELECT count(*) FROM sqlite_schema WHERE name = '" + name + "' AND type = '" + type + "'";
  EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &count, nullptr), SQLITE_OK);
  sqlite3_step(count);
  const int objects = sqlite3_column_int(count, 0);
  sqlite3_finalize(count);
  sqlite3_close(db);
  return objects;
}

}  // namespace

TEST(ForeignTables, ATableThatIsNotOursIsCopiedAsideAndItsReadableRowsKept) {
  const Foreign cases[] = {
      {"history", "a view",
       "CREATE TABLE old(screen, seq, time, result, points, experience); "
       "INSERT INTO old VALUES('Speed_1', 0, 5, 1.0, 1, 1), ('Speed_1', 1, 6, 2.0, 2, 2); "
       "CREATE VIEW history AS SELECT * FROM old",
       "it is a view", 2, "view"},
      {"history", "a column missing",
       "CREATE TABLE history(screen TEXT, seq INTEGER, time INTEGER, result REAL, points INTEGER); "
       "INSERT INTO history VALUES('Speed_1', 0, 5, 1.0, 1)",
       "it has no column \"experience\"", 0, "table"},
      {"history", "a table of older rows without a number of their own",
       "CREATE TABLE history(id INTEGER PRIMARY KEY, screen TEXT, time INTEGER, result REAL, "
       "points INTEGER, experience INTEGER); "
       "INSERT INTO history VALUES(1, 'Speed_1', 5, 1.0, 1, 1), (2, 'Speed_1', 6, 2.0, 2, 2), "
       "(3, 'Speed_1', 7, 'fast', 3, 3)",
       "it has no column \"seq\"", 2, "table"},
      {"history", "laid out otherwise",
       "CREATE TABLE history(screen, seq, time, result, points, experience); "
       "INSERT INTO history VALUES('Speed_1', 1, 6, 2.0, 2, 2), ('Speed_1', 0, 5, 1.0, 1, 1)",
       "it is laid out otherwise", 2, "table"},
      {"settings", "a view",
       "CREATE TABLE old(name, value); INSERT INTO old VALUES('sound', 'off'); "
       "CREATE VIEW settings AS SELECT * FROM old",
       "it is a view", 1, "view"},
      {"settings", "a column missing",
       "CREATE TABLE settings(name TEXT); INSERT INTO settings VALUES('sound')",
       "it has no column \"value\"", 0, "table"},
  };
  for (const Foreign& c : cases) {
    SCOPED_TRACE(std::string(c.table) + ", " + c.what);
    TempDir folder;
    const std::string path = folder.File("prefs.sqlite3");
    {
      std::ostringstream quiet;
      SqliteStore store(path, quiet);
      store.SetInt("ReactLevel", 7);
      Open(c, path, quiet, false);  // our table, empty
    }
    Sql(path, "DROP TABLE " + std::string(c.table) + "; " + c.sql);
    std::ostringstream messages;
    EXPECT_EQ(Open(c, path, messages, true), c.kept);
    const std::string said = messages.str();
    EXPECT_EQ(Lines(said), 1) << said;
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    const std::string aside = Aside(folder);
    ASSERT_FALSE(aside.empty()) << said;
    EXPECT_NE(said.find(aside), std::string::npos) << said;
    // The copy holds the foreign object as it was; the file holds our table again, with what
    // could be read and the new row.
    EXPECT_EQ(Objects(aside, c.table, c.type), 1);
    std::ostringstream again;
    EXPECT_EQ(Open(c, path, again, false), c.kept + 1);
    EXPECT_EQ(again.str(), "");
  }
}

// The file's tables as the game has always made them, spelt out here as SQLite keeps them: a
// file that holds them is ours, read as it is, with nothing copied aside or said. A change in
// how the game writes a table's definition would put every player's file aside.
TEST(ForeignTables, TheTablesAsTheGameHasAlwaysMadeThemAreOurs) {
  TempDir folder;
  const std::string path = folder.File("prefs.sqlite3");
  Sql(path,
      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT "
      "ROWID; "
      "CREATE TABLE settings(name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID; "
      "CREATE TABLE history(screen TEXT NOT NULL, seq INTEGER NOT NULL, time INTEGER NOT NULL, "
      "result REAL NOT NULL, points INTEGER NOT NULL, experience INTEGER NOT NULL, "
      "PRIMARY KEY(screen, seq)) WITHOUT ROWID; "
      "INSERT INTO prefs VALUES('ReactLevel', 0, 7); "
      "INSERT INTO settings VALUES('sound', 'off'); "
      "INSERT INTO history VALUES('Speed_1', 0, 5, 1.5, 2, 3)");
  std::ostringstream messages;
  {
    SqliteStore store(path, messages);
    SqliteSettingsStore settings(path, messages);
    SqliteHistory history(path, messages);
    EXPECT_EQ(store.GetInt("ReactLevel"), 7);
    EXPECT_EQ(settings.GetString("sound"), "off");
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history.Of("Speed_1").front().result, 1.5f);
  }
  EXPECT_EQ(messages.str(), "");
  EXPECT_EQ(Aside(folder), "");
}
