// The preference store: typed reads, and the SQLite file on real files.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "storage/memory_store.h"
#include "storage/sqlite_store.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

// Checks the typed reads on MemoryStore and then the same interface on SqliteStore with real
// files. The SQLite tests write through one store and read through another on the same path, so
// the values they check must have reached the file. Between the two, the file is replaced by
// foreign content, locked by another connection, or left behind by a writer killed in mid-stream.
TEST(MemoryStore, MissingKeysAndOtherKindsReadAsDefaults) {
  MemoryStore store;
  EXPECT_EQ(store.GetInt("Nope"), 0);
  EXPECT_EQ(store.GetFloat("Nope"), 0.0f);
  EXPECT_EQ(store.GetString("Nope"), "");
  store.SetString("Lang", "ru");
  store.SetInt("ReactLevel", 3);
  EXPECT_EQ(store.GetInt("Lang"), 0);
  EXPECT_EQ(store.GetString("ReactLevel"), "");
  EXPECT_EQ(store.GetFloat("ReactLevel"), 0.0f);
  store.Delete("Lang");
  EXPECT_FALSE(store.Has("Lang"));
  store.DeleteAll();
  EXPECT_TRUE(store.Entries().empty());
}

TEST(SqliteStore, EveryKindSurvivesAReopen) {
  TempDir dir;
  std::ostringstream messages;
  {
    SqliteStore store(dir.File("prefs.sqlite3"), messages);
    store.SetInt("ReactLevel", -7);
    store.SetFloat("R1Best", 0.2346f);
    // Quotes and a line break would show up any mistake in how text is passed to SQL.
    store.SetString("Lang", "ru \"quoted\"\nline");
    store.SetInt("Gone", 1);
    store.Delete("Gone");
  }
  SqliteStore again(dir.File("prefs.sqlite3"), messages);
  EXPECT_EQ(again.GetInt("ReactLevel"), -7);
  // Exact equality is fair here: a float fits into SQLite's 8-byte real without rounding.
  EXPECT_EQ(again.GetFloat("R1Best"), 0.2346f);
  EXPECT_EQ(again.GetString("Lang"), "ru \"quoted\"\nline");
  EXPECT_FALSE(again.Has("Gone"));
  again.DeleteAll();
  // The store that deleted everything is still open, so the empty result shows that DeleteAll
  // reached the file without waiting for a close.
  SqliteStore cleared(dir.File("prefs.sqlite3"), messages);
  EXPECT_TRUE(cleared.Entries().empty());
  EXPECT_EQ(messages.str(), "");
}

TEST(SqliteStore, ADamagedFileIsMovedAsideAndKept) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> damage;
  };
  const std::vector<Case> cases = {
      {"not a database",
       [](const std::string& path) {
         // The temporary stream closes at the end of the statement, so the bytes are on file
         // before the store looks. A run of x cannot pass for the header that an SQLite file
         // starts with.
         std::ofstream(path, std::ios::binary) << std::string(4096, 'x') << "not sqlite at all";
       }},
      {"a database of something else",
       [](const std::string& path) {
         sqlite3* db = nullptr;
         sqlite3_open(path.c_str(), &db);
         // A sound database this time, but one without a prefs table.
         sqlite3_exec(db, "CREATE TABLE photos(id INTEGER); INSERT INTO photos VALUES(1);", nullptr,
                      nullptr, nullptr);
         sqlite3_close(db);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite3");
    c.damage(path);
    const std::string bytes = ReadAll(path);
    std::ostringstream messages;
    {
      SqliteStore store(path, messages);
      store.SetInt("ReactLevel", 2);
    }
    // One line that says what happened and where the old file went.
    const std::string message = messages.str();
    EXPECT_NE(message.find("is not a valid store"), std::string::npos) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    fs::path aside;
    for (const fs::path& entry : dir.Entries()) {
      if (entry.filename().string().rfind("prefs.sqlite3.damaged-", 0) == 0 &&
          entry.extension() != ".sqlite3-wal") {
        aside = entry;
      }
    }
    ASSERT_FALSE(aside.empty());
    // The message has to give the path where the old file can be found.
    EXPECT_NE(message.find(aside.string()), std::string::npos);
    EXPECT_TRUE(ReadAll(aside) == bytes);  // its bytes are all still there, untouched
    SqliteStore fresh(path, messages);
    EXPECT_EQ(fresh.GetInt("ReactLevel"), 2);
  }
}

TEST(SqliteStore, AFailedWriteIsReportedOnceAndWrittenLater) {
  TempDir dir;
  const std::string path = dir.File("prefs.sqlite3");
  std::ostringstream messages;
  {
    SqliteStore store(path, messages);
    store.SetInt("A", 1);
    // Another program holds the file's write lock: our writes fail for now.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once, without waiting for a first change.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.SetInt("A", 2);
    store.SetString("B", "kept");
    EXPECT_EQ(store.GetInt("A"), 2);  // kept in memory meanwhile
    EXPECT_EQ(store.GetString("B"), "kept");
    const std::string reported = messages.str();
    // Two changes failed, but only one line was written.
    EXPECT_EQ(std::count(reported.begin(), reported.end(), '\n'), 1) << reported;
    EXPECT_NE(reported.find("cannot save"), std::string::npos) << reported;
    // Ends the transaction and with it the lock, so the store's next write can succeed. Until then
    // the file holds A as 1 while memory holds 2.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store.SetInt("C", 3);  // the next change writes everything left
  }
  SqliteStore again(path, messages);
  EXPECT_EQ(again.GetInt("A"), 2);
  EXPECT_EQ(again.GetString("B"), "kept");
  EXPECT_EQ(again.GetInt("C"), 3);
}

TEST(SqliteStore, AKilledWriterLeavesEveryReturnedWrite) {
  for (int round = 0; round < 3; ++round) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite3");
    // The child sends each number here after both of its writes have returned, so a number that
    // was read stands for saved data.
    int acks[2];
    ASSERT_EQ(pipe(acks), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(acks[0]);
      std::ostringstream quiet;
      SqliteStore store(path, quiet);
      // The loop has no end of its own: the child leaves by the kill or when the pipe fails. Its
      // 64 keys are reused, so Key0 holds 0, then 64, then 128.
      for (std::int32_t i = 0;; ++i) {
        store.SetInt("Key" + std::to_string(i % 64), i);
        store.SetString("Last", std::to_string(i));
        if (write(acks[1], &i, sizeof i) != sizeof i) _exit(1);
      }
    }
    // With the parent's write end closed, a child that dies early makes the read below return 0
    // and fail the test, where it would otherwise block.
    close(acks[1]);
    // Let it write a varying while, then kill it in the middle of its stream.
    const int wanted = 300 + round * 700;
    std::int32_t last = -1;
    // The rounds read 300, 1000 and 1700 numbers, so last ends as 299, 999 or 1699.
    for (int got = 0; got < wanted; ++got) {
      ASSERT_EQ(read(acks[0], &last, sizeof last), static_cast<ssize_t>(sizeof last));
    }
    kill(child, SIGKILL);
    // Waits until the child is really gone, and its file locks with it, before the file is opened
    // again.
    waitpid(child, nullptr, 0);
    close(acks[0]);

    std::ostringstream messages;
    SqliteStore store(path, messages);
    EXPECT_EQ(messages.str(), "");
    // Every write that had returned is there (later ones may be too).
    const std::int32_t stored_last = std::stoi(store.GetString("Last"));
    EXPECT_GE(stored_last, last);
    // Covers the newest write to each of the 64 keys. With last at 299 it runs from 236 to 299,
    // and 236 belongs to Key44; had the child gone on to 300, that key would hold 300, hence at
    // least and not equal.
    for (std::int32_t i = std::max(0, last - 63); i <= last; ++i) {
      EXPECT_GE(store.GetInt("Key" + std::to_string(i % 64)), i);
    }
  }
}
