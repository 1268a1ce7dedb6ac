// The training history: its cap per screen, its rows kept in the store's SQLite file beside
// the preferences, a file that refuses rows, and the browser's compact text of rows.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <sstream>

#include "storage/history_text.h"
#include "storage/sqlite_history.h"
#include "storage/sqlite_store.h"
#include "tests/support/store_files.h"
#include "tests/support/temp_dir.h"

namespace {

// The training history is checked held in memory, kept in an SQLite file and written as text. The
// memory tests cover cap, stamps and order without a file. The SQLite tests write rows, then open
// the file with another SqliteHistory, because only a fresh opening shows what reached the file
// and not just what the first object remembers. Where a test needs rows or refusals that the game
// would not make, it changes the file through SQL of its own. Rows are mostly compared by their
// results alone, which serve as labels for which rows were kept and in what order.
std::vector<float> Results(const History::Rows& rows) {
  std::vector<float> results;
  for (const HistoryRow& row : rows) results.push_back(row.result);
  return results;
}

// Row i gets i as its result, points and experience, so a result tells how many rows went before
// it: a count of 3 from 0 appends results 0, 1 and 2.
void AppendMany(History& history, const std::string& screen, int count, int first = 0) {
  for (int i = first; i < first + count; ++i) history.Append(screen, static_cast<float>(i), i, i);
}

TEST(HistoryTest, KeepsEachScreensNewestRowsUpToTheCap) {
  struct Case {
    int appended;
    std::size_t kept;
    float oldest;
  };
  const int most = static_cast<int>(History::kMostRowsPerScreen);
  // The cases sit at one row, exactly at the cap, and just past it. With 7 rows too many, results
  // 0 to 6 are dropped and 7 becomes the oldest.
  for (const Case& c : {Case{1, 1, 0.0f}, Case{most, History::kMostRowsPerScreen, 0.0f},
                        Case{most + 1, History::kMostRowsPerScreen, 1.0f},
                        Case{most + 7, History::kMostRowsPerScreen, 7.0f}}) {
    MemoryHistory history;
    AppendMany(history, "Speed_1", c.appended);
    history.Append("Speed_2", 99.0f, 1, 1);
    const History::Rows& rows = history.Of("Speed_1");
    // The size has to hold before front and back are looked at, as neither may be called on an
    // empty list.
    ASSERT_EQ(rows.size(), c.kept) << c.appended;
    EXPECT_EQ(rows.front().result, c.oldest) << c.appended;
    EXPECT_EQ(rows.back().result, static_cast<float>(c.appended - 1)) << c.appended;
    // Another screen's rows are never dropped for this one's.
    EXPECT_EQ(Results(history.Of("Speed_2")), std::vector<float>{99.0f});
  }
}

TEST(HistoryTest, StampsRowsWithItsClockAndListsThemByScreen) {
  MemoryHistory history;
  std::int64_t now = 100;
  // The clock gives its value and then moves on, so the three rows below are stamped 100, 101 and
  // 102 in the order they are appended.
  history.SetClock([&now] { return now++; });
  history.Append("Speed_1", 5.0f, 6, 18);
  history.Append("Attention_2", 12.5f, 15, 15);
  history.Append("Speed_1", 7.0f, 8, 8);
  // Rows are grouped by screen name and keep their order within a screen, so Attention_2 comes
  // first although it was stamped between the two Speed_1 rows.
  const std::vector<HistoryRow> expected{{"Attention_2", 101, 12.5f, 15, 15},
                                         {"Speed_1", 100, 5.0f, 6, 18},
                                         {"Speed_1", 102, 7.0f, 8, 8}};
  EXPECT_EQ(history.All(), expected);
  EXPECT_TRUE(history.Of("Reaction_1").empty());
  EXPECT_EQ(history.newest_screen(), "Speed_1");
  // Rows put in place name the newest by their time; among equal times the last listed.
  history.Replace(
      {{"Speed_2", 9, 1.0f, 1, 1}, {"Attention_1", 5, 1.0f, 1, 1}, {"Reaction_4", 9, 1.0f, 1, 1}});
  // Speed_2 and Reaction_4 share the time 9. Reaction_4 wins by its place in the list given to
  // Replace; by name, Speed_2 would have come last.
  EXPECT_EQ(history.newest_screen(), "Reaction_4");
  history.Clear();
  EXPECT_EQ(history.newest_screen(), "");
  EXPECT_EQ(history.size(), 0u);
}

TEST(SqliteHistoryTest, RowsOutliveTheRunBesideThePreferences) {
  TempDir dir;
  const std::string path = dir.File("prefs.sqlite3");
  std::ostringstream messages;
  {
    SqliteStore store(path, messages);
    SqliteHistory history(path, messages);
    store.SetInt("ReactLevel", 3);
    // Two rows over the cap, so results 0 and 1 have to go and 2 becomes the oldest.
    AppendMany(history, "Reaction_1", static_cast<int>(History::kMostRowsPerScreen) + 2);
    history.Append("Speed_6", 0.25f, -1, 0);
  }
  // The inner block has ended, so the first store and history are gone and everything below is
  // read from the file.
  SqliteStore store(path, messages);
  SqliteHistory history(path, messages);
  EXPECT_EQ(messages.str(), "");
  EXPECT_EQ(store.GetInt("ReactLevel"), 3);
  // The file held the cap too: the two oldest rows went from it as well.
  ASSERT_EQ(history.Of("Reaction_1").size(), History::kMostRowsPerScreen);
  EXPECT_EQ(history.Of("Reaction_1").front().result, 2.0f);
  // The row was stamped by the history's own clock, whose value the test does not know, so the
  // time is taken from the row itself and only the other fields are really compared.
  EXPECT_EQ(history.Of("Speed_6").back(),
            (HistoryRow{"Speed_6", history.Of("Speed_6").back().time, 0.25f, -1, 0}));
  // The store's keys are not the history's: clearing one leaves the other.
  store.DeleteAll();
  // The full Reaction_1 plus the single Speed_6 row.
  EXPECT_EQ(history.size(), History::kMostRowsPerScreen + 1);
  history.Clear();
  SqliteHistory reopened(path, messages);
  EXPECT_EQ(reopened.size(), 0u);
}

TEST(SqliteHistoryTest, ReplaceWritesExactlyTheGivenRows) {
  TempDir dir;
  const std::string path = dir.File("prefs.sqlite3");
  std::ostringstream messages;
  // Listed in the order All gives, by screen name, so the two can be compared directly. The times
  // 5 and 7 must come back as given, not stamped anew, and the three Speed_1 rows written first
  // must be gone.
  const std::vector<HistoryRow> rows{{"Attention_1", 5, 9.5f, 20, 20},
                                     {"Reaction_2", 7, 0.3125f, 1, 3}};
  {
    SqliteStore store(path, messages);
    SqliteHistory history(path, messages);
    AppendMany(history, "Speed_1", 3);
    history.Replace(rows);
  }
  SqliteHistory history(path, messages);
  EXPECT_EQ(history.All(), rows);
}

TEST(SqliteHistoryTest, RowsOfTheWrongKindAreLeftOutInOneLine) {
  TempDir dir;
  const std::string path = dir.File("prefs.sqlite3");
  std::ostringstream messages;
  {
    SqliteStore store(path, messages);
    SqliteHistory history(path, messages);
    history.Append("Speed_1", 4.0f, 4, 4);
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // SQLite stores the text 'fast' where a number belongs, and 5000000000 is too large for 32-bit
  // points. The row numbers 100 and 101 keep clear of the row the game wrote.
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO history(screen, seq, time, result, points, experience) "
                         "VALUES('Speed_1', 100, 1, 'fast', 1, 1), "
                         "('Speed_1', 101, 2, 1.0, 5000000000, 1)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  SqliteHistory history(path, messages);
  EXPECT_EQ(Results(history.Of("Speed_1")), std::vector<float>{4.0f});
  // Two rows are left out, but one line tells of both.
  EXPECT_EQ(Lines(messages.str()), 1) << messages.str();
  EXPECT_NE(messages.str().find("left out 2 unreadable row(s)"), std::string::npos);
}

// Rows the game cannot read, or a row number at the largest a row can hold, still leave
// room for the next training's row, after every other row of its regime.
TEST(SqliteHistoryTest, TheNextRowFollowsEveryRowOfItsRegimeWhateverTheyHold) {
  struct Case {
    const char* what;
    const char* rows;  // inserted after the row of 4.0 at number 0
    int left_out;
  };
  // 9223372036854775807 is the largest integer SQLite holds, so one more than it cannot be the
  // next row's number. The text 'last' is no number to count on from either, yet SQLite sorts text
  // after every integer. That row's other values are sound, so it is read and nothing is left out.
  const Case cases[] = {
      {"an unreadable row after the readable ones", "('Speed_1', 1, 1, 'fast', 1, 1)", 1},
      {"the largest row number", "('Speed_1', 9223372036854775807, 1, 5.0, 5, 5)", 0},
      {"the largest row number, unreadable", "('Speed_1', 9223372036854775807, 1, 'fast', 5, 5)",
       1},
      {"a row number that is not a number", "('Speed_1', 'last', 1, 5.0, 5, 5)", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite3");
    std::ostringstream messages;
    {
      SqliteStore store(path, messages);
      SqliteHistory history(path, messages);
      history.Append("Speed_1", 4.0f, 4, 4);
    }
    Sql(path,
        std::string("INSERT INTO history(screen, seq, time, result, points, experience) VALUES") +
            c.rows);
    std::vector<float> before;
    {
      SqliteHistory history(path, messages);
      // Taken from what this opening could read, so an inserted row counts here only if it is
      // readable.
      before = Results(history.Of("Speed_1"));
      history.Append("Speed_1", 6.0f, 6, 6);
      // A second row checks that the number given to the first one leaves room after it too.
      history.Append("Speed_1", 7.0f, 7, 7);
    }
    EXPECT_EQ(Lines(messages.str()), c.left_out) << messages.str();
    std::ostringstream again;
    SqliteHistory history(path, again);
    before.push_back(6.0f);
    before.push_back(7.0f);
    EXPECT_EQ(Results(history.Of("Speed_1")), before);
  }
}

TEST(SqliteHistoryTest, RefusedRowsStayForTheRunAndAreSaidOnceForARunOfRefusals) {
  TempDir dir;
  const std::string path = dir.File("prefs.sqlite3");
  std::ostringstream messages;
  SqliteStore store(path, messages);
  SqliteHistory history(path, messages);
  // Another hand makes the file refuse every new row, then stops refusing.
  const auto refuse = [&path](bool on) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const char* sql = on ? "CREATE TRIGGER refuse BEFORE INSERT ON history "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"
                         : "DROP TRIGGER refuse";
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  };
  refuse(true);
  history.Append("Speed_1", 2.0f, 2, 2);
  history.Append("Speed_1", 3.0f, 3, 3);
  EXPECT_EQ(Lines(messages.str()), 1) << messages.str();
  EXPECT_NE(messages.str().find("cannot save the training history"), std::string::npos);
  // The refused rows are still held in memory for the rest of the run.
  EXPECT_EQ(Results(history.Of("Speed_1")), (std::vector<float>{2.0f, 3.0f}));
  refuse(false);
  // This row is saved, which ends the first run of refusals, so the next refusal is reported again
  // and makes the second line.
  history.Append("Speed_1", 4.0f, 4, 4);
  refuse(true);
  history.Append("Speed_1", 5.0f, 5, 5);
  EXPECT_EQ(Lines(messages.str()), 2) << messages.str();
  SqliteHistory reopened(path, messages);
  // Only 4.0 was accepted by the file. The rows refused before it were not written along with it
  // later.
  EXPECT_EQ(Results(reopened.Of("Speed_1")), std::vector<float>{4.0f});
}

TEST(HistoryTextTest, RowsReadBackAndForeignLinesAreLeftOut) {
  // The values are hard ones for text: a float with seven digits, a very small one, negative
  // numbers, a time of 0 and whole numbers at the edge of 32 bits.
  const std::vector<HistoryRow> rows{{"Speed_1", 1766530000, 24.0f, 20, 20},
                                     {"Reaction_3", 0, 0.2345678f, -2, -6},
                                     {"Attention_6", 42, 1e-7f, 2147483647, -2147483647}};
  // Starts at a value no count can have, so the 0 below must have been set by the decoder.
  int left_out = -1;
  EXPECT_EQ(DecodeHistoryText(EncodeHistoryText(rows), &left_out), rows);
  EXPECT_EQ(left_out, 0);
  struct Case {
    const char* text;
    int left_out;
  };
  // A line is screen, time, result, points and experience. One by one these have a field too few,
  // a field too many, a time that is no number, a result of nan, an experience one above the
  // 32-bit limit and no screen name. In the last, a bad line between two good ones costs only
  // itself, and the final line needs no line break.
  for (const Case& c :
       {Case{"Speed_1 1 2 3\n", 1}, Case{"Speed_1 1 2 3 4 5\n", 1}, Case{"Speed_1 x 2 3 4\n", 1},
        Case{"Speed_1 1 nan 3 4\n", 1}, Case{"Speed_1 1 2 3 2147483648\n", 1},
        Case{" 1 2 3 4\n", 1}, Case{"Speed_1 1 2 3 4\nbad\nSpeed_1 1 2 3 4", 1}}) {
    const std::vector<HistoryRow> read = DecodeHistoryText(c.text, &left_out);
    EXPECT_EQ(left_out, c.left_out) << c.text;
    for (const HistoryRow& row : read) EXPECT_EQ(row, (HistoryRow{"Speed_1", 1, 2.0f, 3, 4}));
  }
}

}  // namespace
