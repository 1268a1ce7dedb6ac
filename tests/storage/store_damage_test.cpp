// The SQLite store against files that are damaged, foreign, unwritable or shared with another
// copy of the game, each made by the test itself.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "storage/sqlite_store.h"
#include "tests/support/store_files.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

// Exercises SqliteStore through a real file in a fresh temporary folder. Most tests follow one
// path: a store writes and closes, the file or its surroundings are altered behind its back, and a
// new store opened on the same path shows what survived. What a store says goes into a string
// stream, and several tests count its lines so that trouble is reported once. Work that needs a
// full disk, another user or a second copy of the game runs in child processes.
TEST(SqliteStore, AnUnreadableValueIsThereWithoutAValueAndNothingElseIsTouched) {
  const std::vector<std::pair<const char*, const char*>> damages = {
      {"text", "UPDATE prefs SET value = 'nine' WHERE key = 'ReactLevel'"},
      {"a real", "UPDATE prefs SET value = 9.5 WHERE key = 'ReactLevel'"},
      {"NULL", "UPDATE prefs SET value = NULL WHERE key = 'ReactLevel'"},
      {"a blob", "UPDATE prefs SET value = x'0900' WHERE key = 'ReactLevel'"},
      {"beyond 32 bits", "UPDATE prefs SET value = 8589934592 WHERE key = 'ReactLevel'"},
      {"a kind that is text", "UPDATE prefs SET kind = 'int' WHERE key = 'ReactLevel'"},
      {"a kind of no value", "UPDATE prefs SET kind = 7 WHERE key = 'ReactLevel'"},
  };
  for (const auto& [what, damage] : damages) {
    SCOPED_TRACE(what);
    TempDir folder;
    const std::string path = folder.File("prefs.sqlite3");
    std::ostringstream messages;
    {
      SqliteStore store(path, messages);
      store.SetInt("ReactLevel", 3);
      store.SetInt("SpeedLevel", 9);
      store.SetFloat("R1Best", 0.25f);
    }
    // The first store is closed by now, so the damage goes into a finished file and the next store
    // meets it while opening.
    Sql(path, damage);
    {
      SqliteStore store(path, messages);
      // The key counts as present although it has no usable value: Has is true, Find gives null
      // and GetInt falls back to 0. The value 8589934592 is 2 to the 33rd, whose low 32 bits are
      // zero, so GetInt alone could not tell a refusal from a truncation; Find can.
      EXPECT_TRUE(store.Has("ReactLevel"));
      EXPECT_EQ(store.Find("ReactLevel"), nullptr);
      EXPECT_EQ(store.GetInt("ReactLevel"), 0);
      EXPECT_EQ(store.GetInt("SpeedLevel"), 9);
      EXPECT_EQ(store.GetFloat("R1Best"), 0.25f);
      const std::string said = messages.str();
      // Both stores wrote to this stream, so one line also means that the first store said
      // nothing.
      EXPECT_EQ(Lines(said), 1) << said;
      EXPECT_NE(said.find("cannot be read (\"ReactLevel\")"), std::string::npos) << said;
      store.SetInt("ReactLevel", 1);  // written again, it is an ordinary value
    }
    // A stream of its own, because the earlier one still holds the complaint. Silence here shows
    // that the rewritten row is readable in the file and not just in memory.
    std::ostringstream again_messages;
    SqliteStore again(path, again_messages);
    EXPECT_EQ(again.GetInt("ReactLevel"), 1);
    EXPECT_EQ(again.GetInt("SpeedLevel"), 9);
    EXPECT_EQ(again_messages.str(), "");
  }
}

TEST(SqliteStore, APrefsTableThatIsNotOursIsMovedAside) {
  // Each of these can answer a query for key, kind and value, so a matching name and matching
  // columns are not enough for the store to accept it.
  const std::vector<std::pair<const char*, const char*>> foreign = {
      {"no unique key",
       "CREATE TABLE prefs(key, kind, value); INSERT INTO prefs VALUES('SpeedLevel', 0, 9);"},
      {"a view",
       "CREATE TABLE t(a); INSERT INTO t VALUES(1); "
       "CREATE VIEW prefs AS SELECT 'SpeedLevel' AS key, 0 AS kind, a AS value FROM t;"},
      {"other columns and a garbage kind",
       "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind, value, note); "
       "INSERT INTO prefs VALUES('SpeedLevel', 'garbage', 9, 'x');"},
  };
  for (const auto& [what, sql] : foreign) {
    SCOPED_TRACE(what);
    TempDir folder;
    const std::string path = folder.File("prefs.sqlite3");
    Sql(path, sql);
    // Taken before a store opens the path, to be compared with the file that was moved aside.
    const std::string bytes = ReadAll(path);
    std::ostringstream messages;
    {
      SqliteStore store(path, messages);
      EXPECT_FALSE(store.Has("SpeedLevel"));  // nothing of it is read
      store.SetInt("ReactLevel", 2);
    }
    const std::string said = messages.str();
    EXPECT_EQ(Lines(said), 1) << said;
    EXPECT_NE(said.find("is not a valid store"), std::string::npos) << said;
    std::string aside;
    for (const fs::path& entry : folder.Entries()) {
      const std::string name = entry.filename().string();
      // The rfind from position 0 is a prefix test. Names with -wal or -shm are SQLite's companion
      // files, and picking one of them would compare the wrong bytes.
      if (name.rfind("prefs.sqlite3.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
          name.find("-shm") == std::string::npos) {
        aside = entry.string();
      }
    }
    ASSERT_FALSE(aside.empty()) << said;
    EXPECT_TRUE(ReadAll(aside) == bytes);
    // The replacement at the original path has to open without complaint and hold the value set
    // after the move.
    std::ostringstream quiet;
    SqliteStore fresh(path, quiet);
    EXPECT_EQ(fresh.GetInt("ReactLevel"), 2);
    EXPECT_EQ(quiet.str(), "");
  }
}

TEST(SqliteStore, AStoreThatCouldNotBeOpenedIsWrittenOnceItCanBe) {
  TempDir folder;
  const std::string path = folder.File("prefs.sqlite3");
  InChild(
      [&](std::ostream& report) {
        // Set before the store is constructed, so that opening the file already fails and not just
        // a later write.
        SetDiskFull(true);
        std::ostringstream messages;
        SqliteStore store(path, messages);
        if (fs::exists(path)) report << "an empty file was left behind\n";
        store.SetInt("A", 1);
        store.SetString("B", "kept");
        SetDiskFull(false);
        store.SetInt("C", 3);  // the next change writes all that was kept
        // Read while the store is still alive: the failed opening and the two changes made on the
        // full disk together give one line.
        const std::string said = messages.str();
        if (Lines(said) != 1 || said.find("cannot write to the store") == std::string::npos) {
          report << "messages: " << said;
        }
      },
      folder.File("child.log"));
  std::ostringstream messages;
  SqliteStore store(path, messages);
  EXPECT_EQ(store.GetInt("A"), 1);
  EXPECT_EQ(store.GetString("B"), "kept");
  EXPECT_EQ(store.GetInt("C"), 3);
  EXPECT_EQ(messages.str(), "");
}

TEST(SqliteStore, TwoCopiesStartedTogetherOnANewFileBothKeepTheirWrites) {
  for (int trial = 0; trial < 40; ++trial) {
    SCOPED_TRACE(trial);
    TempDir folder;
    const std::string path = folder.File("prefs.sqlite3");
    // The children block on this pipe until both exist. Forking comes before any store is opened,
    // since an SQLite connection must not be carried across a fork.
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> copies;
    for (int copy = 0; copy < 2; ++copy) {
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        // Without this the child would hold the write end open itself, and its read could not see
        // the end of the pipe if the parent went away.
        close(go[1]);
        char byte = 0;
        if (read(go[0], &byte, 1) != 1) _exit(3);
        std::ostringstream messages;
        {
          SqliteStore store(path, messages);
          store.SetInt("Copy" + std::to_string(copy), copy + 1);
          store.SetInt("Shared", copy + 1);
        }
        // The store's block has ended, so it is closed before the exit; _exit then skips the test
        // framework's own shutdown in the child. Status 0 means no message, 1 a message from the
        // store, 3 no starting byte.
        _exit(messages.str().empty() ? 0 : 1);
      }
      copies.push_back(child);
    }
    close(go[0]);
    // Both wait on the same pipe: closing it starts them at the same moment.
    const char bytes[2] = {1, 1};
    // One byte for each child: a read takes a single byte, so both are released.
    ASSERT_EQ(write(go[1], bytes, 2), 2);
    close(go[1]);
    for (const pid_t child : copies) {
      int status = 0;
      waitpid(child, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    std::ostringstream messages;
    SqliteStore store(path, messages);
    EXPECT_EQ(store.GetInt("Copy0"), 1);
    EXPECT_EQ(store.GetInt("Copy1"), 2);
    // Either copy may write last, leaving 1 or 2. A 0 would mean that the key was lost.
    EXPECT_GT(store.GetInt("Shared"), 0);  // the last writer's
  }
}

TEST(SqliteStore, AReadOnlyFolderWithAJournalIsPlayedFromAsItIs) {
  TempDir folder;
  const std::string kept = folder.File("prefs.sqlite3");
  std::ostringstream messages;
  {
    SqliteStore store(kept, messages);
    store.SetInt("SpeedLevel", 9);
    store.SetFloat("R1Best", 0.25f);
  }
  // A later change that is only in the journal: the game was killed before it was folded
  // into the file. The copy has the file and its journal but not the journal's index.
  const std::string read_only = folder.File("read-only");
  fs::create_directories(read_only);
  const std::string path = read_only + "/prefs.sqlite3";
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(kept.c_str(), &db), SQLITE_OK);
    // Turns off automatic checkpoints, so the new value stays in the -wal file: the main file
    // still says 9 and the journal says 10.
    sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = 10 WHERE key = 'SpeedLevel'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    // Copied while the connection is open, because closing the last connection folds the journal
    // into the file and deletes it.
    fs::copy_file(kept, path);
    fs::copy_file(kept + "-wal", path + "-wal");
    sqlite3_close(db);
  }
  // The permissions come after the copies. Without write access to the folder, the missing -shm
  // index cannot be created there either.
  chmod(path.c_str(), 0444);
  chmod((path + "-wal").c_str(), 0444);
  chmod(read_only.c_str(), 0555);
  const std::string file_bytes = ReadAll(path);
  const std::string journal_bytes = ReadAll(path + "-wal");

  // Giving up root cannot be undone, so it happens in a child. The group is changed before the
  // user, because a process that is no longer root may not change its group.
  InChild(
      [&](std::ostream& report) {
        // Permissions bind only a user other than root.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
          report << "cannot become another user\n";
          return;
        }
        std::ostringstream said;
        SqliteStore store(path, said);
        // The 10 is found only in the journal, so reading 9 would mean that the journal was
        // ignored.
        if (store.GetInt("SpeedLevel") != 10 || store.GetFloat("R1Best") != 0.25f) {
          report << "read SpeedLevel " << store.GetInt("SpeedLevel") << ", R1Best "
                 << store.GetFloat("R1Best") << "\n";
        }
        store.SetInt("SpeedLevel", 11);
        store.SetInt("ReactLevel", 2);
        if (store.GetInt("SpeedLevel") != 11) report << "a change is not kept in memory\n";
        const std::string lines = said.str();
        // Two changes were made after the opening, yet the trouble is told in one line.
        if (Lines(lines) != 1 || lines.find("progress cannot be saved") == std::string::npos) {
          report << "messages: " << lines;
        }
      },
      folder.File("child.log"));
  EXPECT_TRUE(ReadAll(path) == file_bytes);
  EXPECT_TRUE(ReadAll(path + "-wal") == journal_bytes);
  std::vector<std::string> names;
  // Exactly the two copied names may remain: no index, no new database and nothing moved aside.
  for (const auto& entry : fs::directory_iterator(read_only)) {
    names.push_back(entry.path().filename().string());
  }
  // A directory iterator gives its entries in no particular order.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"prefs.sqlite3", "prefs.sqlite3-wal"}));
}

TEST(SqliteStore, ATimeBeyondAFloatReadsAsInfinityWhichIsNoRecord) {
  TempDir folder;
  const std::string path = folder.File("prefs.sqlite3");
  std::ostringstream messages;
  {
    SqliteStore store(path, messages);
    store.SetFloat("R1Best", 0.25f);
  }
  // The largest float is about 3.4e38, so 1e300 fits SQLite's 8-byte real but not the store's
  // float.
  Sql(path, "UPDATE prefs SET value = 1e300 WHERE key = 'R1Best'");
  SqliteStore store(path, messages);
  const Store::Value* value = store.Find("R1Best");
  // Unlike an integer beyond 32 bits, which reads as no value, this one is present and of the
  // float kind.
  ASSERT_NE(value, nullptr);
  ASSERT_TRUE(std::holds_alternative<float>(*value));
  EXPECT_TRUE(std::isinf(std::get<float>(*value)));
}
