#pragma once

// Helpers of the tests that make the game's SQLite file themselves: SQL run on it by another
// hand, a child process that plays a copy of the game, and a user to whom permissions apply.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "tests/support/temp_dir.h"

inline void Sql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
      << (error ? error : "") << " in " << sql;
  sqlite3_free(error);
  sqlite3_close(db);
}

// How many history rows the file holds, and the least result among them.
inline std::pair<int, double> HistoryHeld(const std::string& path) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* held = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT count(*), min(result) FROM history", -1, &held, nullptr),
            SQLITE_OK);
  EXPECT_EQ(sqlite3_step(held), SQLITE_ROW);
  const std::pair<int, double> found{sqlite3_column_int(held, 0), sqlite3_column_double(held, 1)};
  sqlite3_finalize(held);
  sqlite3_close(db);
  return found;
}

// A full disk for this process (no file may grow), or room again.
inline void SetDiskFull(bool full) {
  signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = full ? 0 : limit.rlim_max;
  setrlimit(RLIMIT_FSIZE, &limit);
}

inline int Lines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Permissions bind only a user other than root: the tests run as root play as "nobody".
inline constexpr int kOtherUser = 65534;

// Gives `path` and everything under it to the user that a child plays as (when the test runs
// as root; otherwise it is the test's own already).
inline void GiveToChild(const std::filesystem::path& path) {
  if (geteuid() != 0) return;
  ASSERT_EQ(chown(path.c_str(), kOtherUser, kOtherUser), 0) << path;
  if (!std::filesystem::is_directory(path)) return;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
    ASSERT_EQ(chown(entry.path().c_str(), kOtherUser, kOtherUser), 0) << entry.path();
  }
}

// Runs `body` in a child process and expects it to return normally; what it prints to
// `report` is shown on failure. With `as_other_user`, a child of root plays as "nobody", to
// whom permissions apply.
inline void InChild(const std::function<void(std::ostream& report)>& body, const std::string& log,
                    bool as_other_user = false) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::ofstream report(log);
    if (as_other_user && geteuid() == 0 && (setgid(kOtherUser) != 0 || setuid(kOtherUser) != 0)) {
      report << "cannot become another user\n";
    } else {
      body(report);
    }
    report.flush();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  const std::string reported = ReadAll(log);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << reported;
  EXPECT_EQ(reported, "");
}
