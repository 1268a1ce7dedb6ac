// The history and settings tables of the game's SQLite file when something else of their name
// is there (a view, a table without one of our columns, a table laid out otherwise): the file is
// copied aside whole, the rows that can be read are kept, the table becomes ours again, and one
// line says what was wrong.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/sqlite_history.h"
#include "platform/sqlite_settings_store.h"
#include "platform/sqlite_store.h"
#include "tests/support/store_files.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

struct Foreign {
  const char* what;
  const char* sql;   // run on a file that holds our tables, after ours of that name is dropped
  const char* said;  // what the one line names as wrong
  std::size_t kept;  // rows that can still be read
};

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

TEST(ForeignTables, AHistoryThatIsNotOursIsCopiedAsideAndItsReadableRowsKept) {
  const Foreign cases[] = {
      {"a view",
       "CREATE TABLE old(screen, seq, time, result, points, experience); "
       "INSERT INTO old VALUES('Speed_1', 0, 5, 1.0, 1, 1), ('Speed_1', 1, 6, 2.0, 2, 2); "
       "CREATE VIEW history AS SELECT * FROM old",
       "it is a view", 2},
      {"a column missing",
       "CREATE TABLE history(screen TEXT, seq INTEGER, time INTEGER, result REAL, points INTEGER); "
       "INSERT INTO history VALUES('Speed_1', 0, 5, 1.0, 1)",
       "it has no column \"experience\"", 0},
      {"a table of older rows without a number of their own",
       "CREATE TABLE history(id INTEGER PRIMARY KEY, screen TEXT, time INTEGER, result REAL, "
       "points INTEGER, experience INTEGER); "
       "INSERT INTO history VALUES(1, 'Speed_1', 5, 1.0, 1, 1), (2, 'Speed_1', 6, 2.0, 2, 2), "
       "(3, 'Speed_1', 7, 'fast', 3, 3)",
       "it has no column \"seq\"", 2},
      {"laid out otherwise",
       "CREATE TABLE history(screen, seq, time, result, points, experience); "
       "INSERT INTO history VALUES('Speed_1', 1, 6, 2.0, 2, 2), ('Speed_1', 0, 5, 1.0, 1, 1)",
       "it is laid out otherwise", 2},
  };
  for (const Foreign& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir folder;
    const std::string path = folder.File("prefs.sqlite3");
    std::ostringstream quiet;
    {
      SqliteStore store(path, quiet);
      SqliteHistory history(path, quiet);
      store.SetInt("ReactLevel", 7);
    }
    Sql(path, std::string("DROP TABLE history; ") + c.sql);
    std::ostringstream messages;
    {
      SqliteStore store(path, messages);
      SqliteHistory history(path, messages);
      EXPECT_EQ(history.size(), c.kept);
      history.Append("Speed_1", 9.0f, 9, 9);
      EXPECT_EQ(store.GetInt("ReactLevel"), 7);
    }
    const std::string said = messages.str();
    EXPECT_EQ(Lines(said), 1) << said;
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    const std::string aside = Aside(folder);
    ASSERT_FALSE(aside.empty()) << said;
    EXPECT_NE(said.find(aside), std::string::npos) << said;
    // The copy holds the foreign object as it was; the file holds our table again.
    EXPECT_EQ(Objects(aside, "history", std::string(c.what) == "a view" ? "view" : "table"), 1);
    std::ostringstream again;
    SqliteStore store(path, again);
    SqliteHistory history(path, again);
    EXPECT_EQ(history.size(), c.kept + 1);
    EXPECT_EQ(history.Of("Speed_1").back().result, 9.0f);
    EXPECT_EQ(store.GetInt("ReactLevel"), 7);
    EXPECT_EQ(again.str(), "");
  }
}

TEST(ForeignTables, SettingsThatAreNotOurTableAreCopiedAsideAndTheReadableOnesKept) {
  const Foreign cases[] = {
      {"a view",
       "CREATE TABLE old(name, value); INSERT INTO old VALUES('sound', 'off'); "
       "CREATE VIEW settings AS SELECT * FROM old",
       "it is a view", 1},
      {"a column missing", "CREATE TABLE settings(name TEXT); INSERT INTO settings VALUES('sound')",
       "it has no column \"value\"", 0},
  };
  for (const Foreign& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir folder;
    const std::string path = folder.File("prefs.sqlite3");
    std::ostringstream quiet;
    {
      SqliteStore store(path, quiet);
      SqliteSettingsStore settings(path, quiet);
      store.SetInt("ReactLevel", 7);
    }
    Sql(path, std::string("DROP TABLE settings; ") + c.sql);
    std::ostringstream messages;
    {
      SqliteStore store(path, messages);
      SqliteSettingsStore settings(path, messages);
      EXPECT_EQ(settings.Entries().size(), c.kept);
      settings.SetString("vibration", "off");
    }
    const std::string said = messages.str();
    EXPECT_EQ(Lines(said), 1) << said;
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_FALSE(Aside(folder).empty()) << said;
    std::ostringstream again;
    SqliteSettingsStore settings(path, again);
    EXPECT_EQ(settings.GetString("vibration"), "off");
    EXPECT_EQ(settings.Entries().size(), c.kept + 1);
    EXPECT_EQ(again.str(), "");
  }
}
