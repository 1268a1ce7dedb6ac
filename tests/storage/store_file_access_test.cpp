// The game's SQLite file when it cannot be written or read at the start: a read-only folder
// (after a clean exit or with a journal left by a killed game), a file that cannot be read at
// all, a full disk. The saved keys, the settings and the history that are there are read; a
// file the game has not read is never written over; what the run kept is written once the file
// can be written.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "storage/sqlite_history.h"
#include "storage/sqlite_settings_store.h"
#include "storage/sqlite_store.h"
#include "tests/support/store_files.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::vector<float> Results(const History& history, const std::string& screen) {
  std::vector<float> results;
  for (const HistoryRow& row : history.Of(screen)) results.push_back(row.result);
  return results;
}

// A file of progress as a game leaves it at a clean exit: keys, a setting and two rows.
void Fill(const std::string& path, std::int32_t react_exp = 30) {
  std::ostringstream messages;
  SqliteStore store(path, messages);
  SqliteSettingsStore settings(path, messages);
  SqliteHistory history(path, messages);
  store.SetInt("ReactLevel", 7);
  store.SetInt("ReactExp", react_exp);
  store.SetInt("SpeedGames", 12);
  settings.SetString("sound", "off");
  history.Append("Speed_1", 1.0f, 1, 1);
  history.Append("Speed_1", 2.0f, 2, 2);
  EXPECT_EQ(messages.str(), "");
}

}  // namespace

TEST(StoreFileAccess, AReadOnlyFolderShowsWhatIsThereAndTheRunIsWrittenOnceItCanBe) {
  for (const bool journal : {false, true}) {
    SCOPED_TRACE(journal ? "with a journal left by a killed game" : "after a clean exit");
    TempDir folder;
    const std::string kept = folder.File("kept.sqlite3");
    Fill(kept, journal ? 29 : 30);
    const std::string read_only = folder.File("read-only");
    fs::create_directories(read_only);
    const std::string path = read_only + "/prefs.sqlite3";
    if (journal) {
      // The last change is only in the journal: the game was killed before it was folded
      // into the file, and the copy has the journal but not the journal's index.
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(kept.c_str(), &db), SQLITE_OK);
      sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
      ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = 30 WHERE key = 'ReactExp'", nullptr,
                             nullptr, nullptr),
                SQLITE_OK);
      fs::copy_file(kept, path);
      fs::copy_file(kept + "-wal", path + "-wal");
      sqlite3_close(db);
    } else {
      fs::copy_file(kept, path);
      ASSERT_FALSE(fs::exists(kept + "-wal"));
    }
    GiveToChild(read_only);
    chmod(read_only.c_str(), 0555);

    InChild(
        [&](std::ostream& report) {
          std::ostringstream said;
          {
            SqliteStore store(path, said);
            SqliteSettingsStore settings(path, said);
            SqliteHistory history(path, said);
            if (store.GetInt("ReactLevel") != 7 || store.GetInt("ReactExp") != 30 ||
                store.GetInt("SpeedGames") != 12) {
              report << "read ReactLevel " << store.GetInt("ReactLevel") << ", ReactExp "
                     << store.GetInt("ReactExp") << ", SpeedGames " << store.GetInt("SpeedGames")
                     << "\n";
            }
            if (settings.GetString("sound") != "off") report << "the setting was not read\n";
            if (Results(history, "Speed_1") != std::vector<float>{1.0f, 2.0f}) {
              report << "the history was not read: " << history.size() << " rows\n";
            }
            // Played while the folder cannot be written: kept in memory.
            store.SetInt("SpeedGames", 13);
            settings.SetString("vibration", "off");
            history.Append("Speed_1", 3.0f, 3, 3);
            // The folder can be written again: the next change, and the exit, write the run.
            chmod(read_only.c_str(), 0755);
            store.SetInt("ReactExp", 40);
            history.Append("Speed_1", 4.0f, 4, 4);
          }
          if (said.str().find("cannot write to the store") == std::string::npos) {
            report << "messages: " << said.str();
          }
        },
        folder.File("child.log"), true);

    std::ostringstream messages;
    SqliteStore store(path, messages);
    SqliteSettingsStore settings(path, messages);
    SqliteHistory history(path, messages);
    EXPECT_EQ(store.GetInt("ReactLevel"), 7);
    EXPECT_EQ(store.GetInt("ReactExp"), 40);
    EXPECT_EQ(store.GetInt("SpeedGames"), 13);
    EXPECT_EQ(settings.GetString("sound"), "off");
    EXPECT_EQ(settings.GetString("vibration"), "off");
    EXPECT_EQ(Results(history, "Speed_1"), (std::vector<float>{1.0f, 2.0f, 3.0f, 4.0f}));
    EXPECT_EQ(messages.str(), "");
  }
}

TEST(StoreFileAccess, AFileThatCouldNotBeReadIsNeverWrittenOver) {
  TempDir folder;
  const std::string data = folder.File("data");
  fs::create_directories(data);
  const std::string path = data + "/prefs.sqlite3";
  Fill(path);
  GiveToChild(data);
  chmod(path.c_str(), 0);
  InChild(
      [&](std::ostream& report) {
        std::ostringstream said;
        {
          SqliteStore store(path, said);
          SqliteSettingsStore settings(path, said);
          SqliteHistory history(path, said);
          if (store.Has("ReactLevel")) report << "read a file that cannot be read\n";
          // The run goes on from first-run values: the main menu writes them.
          store.SetInt("ReactLevel", 1);
          store.SetInt("ReactExp", 0);
          history.Append("Speed_1", 3.0f, 3, 3);
          // The file can be read again, but this run has not read it.
          chmod(path.c_str(), 0644);
          store.SetInt("SpeedGames", 0);
          history.Append("Speed_1", 4.0f, 4, 4);
        }
        const std::string lines = said.str();
        if (lines.find("cannot read the store") == std::string::npos) {
          report << "messages: " << lines;
        }
      },
      folder.File("child.log"), true);
  std::ostringstream messages;
  SqliteStore store(path, messages);
  SqliteHistory history(path, messages);
  EXPECT_EQ(store.GetInt("ReactLevel"), 7);
  EXPECT_EQ(store.GetInt("ReactExp"), 30);
  EXPECT_EQ(store.GetInt("SpeedGames"), 12);
  // The history only grows: the run's rows come after the file's own once it can be read.
  EXPECT_EQ(Results(history, "Speed_1"), (std::vector<float>{1.0f, 2.0f, 3.0f, 4.0f}));
}

TEST(StoreFileAccess, AFullDiskAtTheStartLosesNoRowOrSettingOnceThereIsRoom) {
  for (const bool at_exit : {false, true}) {
    SCOPED_TRACE(at_exit ? "room at the exit" : "room before the next change");
    TempDir folder;
    const std::string path = folder.File("prefs.sqlite3");
    InChild(
        [&](std::ostream& report) {
          SetDiskFull(true);
          std::ostringstream said;
          {
            SqliteStore store(path, said);
            SqliteSettingsStore settings(path, said);
            SqliteHistory history(path, said);
            store.SetInt("ReactLevel", 2);
            settings.SetString("sound", "off");
            history.Append("Speed_1", 1.0f, 1, 1);
            history.Append("Speed_1", 2.0f, 2, 2);
            SetDiskFull(false);
            if (!at_exit) history.Append("Speed_1", 3.0f, 3, 3);
          }
          if (said.str().find("training history") == std::string::npos) {
            report << "the history's trouble was not said: " << said.str();
          }
        },
        folder.File("child.log"));
    std::ostringstream messages;
    SqliteStore store(path, messages);
    SqliteSettingsStore settings(path, messages);
    SqliteHistory history(path, messages);
    EXPECT_EQ(store.GetInt("ReactLevel"), 2);
    EXPECT_EQ(settings.GetString("sound"), "off");
    EXPECT_EQ(Results(history, "Speed_1"),
              at_exit ? (std::vector<float>{1.0f, 2.0f}) : (std::vector<float>{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(messages.str(), "");
  }
}

TEST(StoreFileAccess, RowsWrittenAfterTheFileCouldBeReadKeepTheRegimesCap) {
  TempDir folder;
  const std::string data = folder.File("data");
  fs::create_directories(data);
  const std::string path = data + "/prefs.sqlite3";
  const int most = static_cast<int>(History::kMostRowsPerScreen);
  {
    std::ostringstream messages;
    SqliteStore store(path, messages);
    SqliteHistory history(path, messages);
    for (int i = 0; i < most; ++i) history.Append("Speed_1", static_cast<float>(i), i, i);
  }
  GiveToChild(data);
  chmod(path.c_str(), 0);
  InChild(
      [&](std::ostream&) {
        std::ostringstream said;
        SqliteHistory history(path, said);
        history.Append("Speed_1", static_cast<float>(most), 0, 0);
        chmod(path.c_str(), 0644);
        history.Append("Speed_1", static_cast<float>(most + 1), 0, 0);
      },
      folder.File("child.log"), true);
  // The file itself holds no more than the cap, the oldest gone.
  EXPECT_EQ(HistoryHeld(path), (std::pair<int, double>{most, 2.0}));
  std::ostringstream messages;
  SqliteHistory history(path, messages);
  ASSERT_EQ(history.Of("Speed_1").size(), History::kMostRowsPerScreen);
  EXPECT_EQ(history.Of("Speed_1").back().result, static_cast<float>(most + 1));
}
