// The card of the day from the history and the day alone: which three regimes, their ticks,
// and the streak of days on which all three were finished.

#include "progress/daily_card.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/local_days.h"
#include "progress/regimes.h"
#include "storage/history.h"

namespace {

constexpr std::int64_t kDay = 86400;
const std::int64_t kFirstDay = *ParseDate("2024-03-01");

bool FirstFour(std::string_view screen) { return FindRegime(screen)->number <= 4; }
bool All(std::string_view) { return true; }
std::string ScreenOf(std::size_t skill, int number) {
  return std::string(RegimesOf(skill)[static_cast<std::size_t>(number - 1)].screen);
}

// A history in UTC, rows added at a day's hour.
struct Diary {
  MemoryHistory history;
  LocalDays days = LocalDays::Fixed(0);
  std::vector<HistoryRow> rows;

  void Add(const std::string& screen, std::int64_t day, float result = 0.3f, int hour = 12) {
    rows.push_back({screen, day * kDay + hour * 3600, result, 1, 1});
    history.Replace(rows);
  }
  DailyCard Card(std::int64_t today, const RegimeOffer& offered = FirstFour) {
    return MakeDailyCard(history, days, today, offered);
  }
  std::vector<std::string> Screens(std::int64_t today, const RegimeOffer& offered = FirstFour) {
    std::vector<std::string> screens;
    for (const DailyCard::Entry& entry : Card(today, offered).entries)
      screens.push_back(entry.screen);
    return screens;
  }
};

TEST(DailyCardTest, AFreshHistoryGetsTheDatesSetOfTheOpenRegimes) {
  Diary diary;
  const DailyCard card = diary.Card(kFirstDay);
  for (const DailyCard::Entry& entry : card.entries) {
    EXPECT_LE(FindRegime(entry.screen)->number, 4) << entry.screen;
    EXPECT_FALSE(entry.done);
  }
  EXPECT_EQ(diary.Screens(kFirstDay),
            (std::vector<std::string>{"Reaction_3", "Speed_1", "Attention_4"}));
  EXPECT_EQ(diary.Screens(kFirstDay + 1),
            (std::vector<std::string>{"Reaction_2", "Speed_4", "Attention_4"}));
  EXPECT_EQ(card.current_streak, 0);
  EXPECT_EQ(card.best_streak, 0);
}

TEST(DailyCardTest, TheWorstTrendElseTheLongestUnplayedOfTheOfferedRegimes) {
  Diary diary;
  // Speed_4 and Attention_2 slip: their last 10 worse than the 10 before.
  for (int i = 0; i < 20; ++i) {
    diary.Add("Speed_4", kFirstDay - 30 + i, i < 10 ? 20.0f : 15.0f);
    diary.Add("Attention_2", kFirstDay - 30 + i, i < 10 ? 30.0f : 31.0f);
    diary.Add("Attention_1", kFirstDay - 30 + i, i < 10 ? 30.0f : 29.0f);
  }
  // Of reaction, every one of 1 to 4 was played; Reaction_3 the longest ago.
  diary.Add("Reaction_1", kFirstDay - 1);
  diary.Add("Reaction_2", kFirstDay - 2);
  diary.Add("Reaction_3", kFirstDay - 5);
  diary.Add("Reaction_4", kFirstDay - 1);
  EXPECT_EQ(diary.Screens(kFirstDay),
            (std::vector<std::string>{"Reaction_3", "Speed_4", "Attention_2"}));
  // With the special regimes offered, never-played ones come before Reaction_3.
  const std::vector<std::string> all = diary.Screens(kFirstDay, All);
  EXPECT_GE(FindRegime(all[0])->number, 5) << all[0];
  EXPECT_EQ(all[1], "Speed_4");
  // Today's rows change nothing of today's set: it stays the same all day, except that a
  // special regime finished today (while it was offered) is the next day's choice for today,
  // so it shows, ticked.
  diary.Add("Reaction_5", kFirstDay, 0.9f);
  for (int i = 0; i < 10; ++i) diary.Add("Attention_1", kFirstDay, 99.0f);
  EXPECT_EQ(diary.Screens(kFirstDay),
            (std::vector<std::string>{"Reaction_5", "Speed_4", "Attention_2"}));
}

TEST(DailyCardTest, ATickOnceATrainingOfItFinishedThatDay) {
  Diary diary;
  const DailyCard before = diary.Card(kFirstDay);
  diary.Add(before.entries[1].screen, kFirstDay - 1);  // yesterday's
  diary.Add("Reaction_4", kFirstDay);                  // another regime today
  const std::string reaction = diary.Card(kFirstDay).entries[0].screen;
  ASSERT_NE(reaction, "Reaction_4");
  diary.Add(reaction, kFirstDay, 0.3f, 23);
  const DailyCard card = diary.Card(kFirstDay);
  EXPECT_TRUE(card.entries[0].done);
  EXPECT_FALSE(card.entries[1].done);
  EXPECT_FALSE(card.entries[2].done);
  // The next day (a local day: midnight has passed) nothing is ticked.
  for (const DailyCard::Entry& entry : diary.Card(kFirstDay + 1).entries) EXPECT_FALSE(entry.done);
}

// A player over days, one letter a day: F follows the card, A plays regimes 1 to 4 of every
// skill, S follows the card while every regime is offered (a pass, or level 15), P plays the
// card's reaction and speed only, O plays regimes that are not the card's, x plays nothing.
void Play(Diary& diary, std::string_view days) {
  std::int64_t day = kFirstDay;
  for (const char what : days) {
    const RegimeOffer offered = what == 'S' ? RegimeOffer(All) : RegimeOffer(FirstFour);
    const DailyCard card = diary.Card(day, offered);
    int hour = 8;
    if (what == 'F' || what == 'S' || what == 'P') {
      for (std::size_t skill = 0; skill < (what == 'P' ? 2u : 3u); ++skill) {
        diary.Add(card.entries[skill].screen, day, 0.3f, hour++);
      }
    } else if (what == 'A') {
      for (std::size_t skill = 0; skill < 3; ++skill) {
        for (int number = 1; number <= 4; ++number) diary.Add(ScreenOf(skill, number), day);
      }
    } else if (what == 'O') {
      for (std::size_t skill = 0; skill < 3; ++skill) {
        const int chosen = FindRegime(card.entries[skill].screen)->number;
        diary.Add(ScreenOf(skill, chosen % 4 + 1), day);
      }
    }
    ++day;
  }
}

TEST(DailyCardTest, StreaksOfDoneDays) {
  struct Case {
    const char* days;  // the last is today
    std::int32_t current;
    std::int32_t best;
  };
  const std::vector<Case> cases{
      {"x", 0, 0},
      {"F", 1, 1},
      {"FF", 2, 2},
      {"FFF", 3, 3},
      // Today not done yet keeps yesterday's streak; a missed day ends it.
      {"FFx", 2, 2},
      {"FFxx", 0, 2},
      {"FxF", 1, 1},
      {"FFFxF", 1, 3},
      {"FFFxFF", 2, 3},
      {"FFP", 2, 2},
      {"FPF", 1, 1},
      {"FOF", 1, 1},
      {"AAA", 3, 3},
      {"P", 0, 0},
      {"O", 0, 0},
      // A day whose card held special regimes stays done when they are no longer offered.
      {"ASF", 3, 3},
      {"SSS", 3, 3},
  };
  for (const Case& c : cases) {
    Diary diary;
    Play(diary, c.days);
    const std::int64_t today =
        kFirstDay + static_cast<std::int64_t>(std::string_view(c.days).size()) - 1;
    const char last = c.days[std::string_view(c.days).size() - 1];
    const DailyCard card =
        diary.Card(today, last == 'S' ? RegimeOffer(All) : RegimeOffer(FirstFour));
    EXPECT_EQ(card.current_streak, c.current) << c.days;
    EXPECT_EQ(card.best_streak, c.best) << c.days;
  }
}

TEST(DailyCardTest, ASpecialRegimeOfTheCardWasChosen) {
  // "ASF"'s second day: regimes 1 to 4 were played the day before, so a never-played special
  // regime of each skill is the card's.
  Diary diary;
  Play(diary, "A");
  for (const DailyCard::Entry& entry : diary.Card(kFirstDay + 1, All).entries) {
    EXPECT_GE(FindRegime(entry.screen)->number, 5) << entry.screen;
  }
}

TEST(DailyCardTest, ASpecialRegimeFinishedWhileOfferedStaysTickedAfterTheOfferEnds) {
  // Regimes 1 to 4 were played yesterday; a pass offers every regime today.
  Diary diary;
  const std::int64_t today = kFirstDay;
  for (std::size_t skill = 0; skill < 3; ++skill) {
    for (int number = 1; number <= 4; ++number) diary.Add(ScreenOf(skill, number), today - 1);
  }
  EXPECT_EQ(diary.Screens(today),
            (std::vector<std::string>{"Reaction_3", "Speed_1", "Attention_4"}));
  EXPECT_EQ(diary.Screens(today, All),
            (std::vector<std::string>{"Reaction_6", "Speed_5", "Attention_6"}));
  // Speed_5 is finished, which used the pass up: regimes 1 to 4 are offered again.
  diary.Add("Speed_5", today);
  const DailyCard card = diary.Card(today);
  EXPECT_EQ(card.entries[1].screen, "Speed_5");
  EXPECT_TRUE(card.entries[1].done);
  EXPECT_EQ(card.entries[0].screen, "Reaction_3");
  EXPECT_FALSE(card.entries[0].done);
  // Once the other two are finished, today's streak is the one tomorrow counts.
  diary.Add("Reaction_3", today, 0.3f, 13);
  diary.Add("Attention_4", today, 0.3f, 14);
  const DailyCard done = diary.Card(today);
  for (const DailyCard::Entry& entry : done.entries) EXPECT_TRUE(entry.done) << entry.screen;
  EXPECT_EQ(done.current_streak, 2);
  EXPECT_EQ(diary.Card(today + 1).current_streak, done.current_streak);
}

TEST(DailyCardTest, RowsAfterTodayAndOutOfOrderRows) {
  Diary diary;
  Play(diary, "FF");
  const std::int64_t today = kFirstDay + 1;
  const DailyCard card = diary.Card(today);
  // A row dated tomorrow (the clock was set back since) ticks nothing today and adds no day.
  diary.Add("Reaction_1", today + 1);
  diary.Add("Speed_1", today + 1);
  diary.Add("Attention_1", today + 1);
  const DailyCard later = diary.Card(today);
  EXPECT_EQ(later.current_streak, card.current_streak);
  EXPECT_EQ(later.best_streak, card.best_streak);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(later.entries[i].screen, card.entries[i].screen);
  // Rows added out of their times' order count by their times.
  Diary shuffled;
  std::vector<HistoryRow> rows = diary.rows;
  std::reverse(rows.begin(), rows.end());
  shuffled.history.Replace(rows);
  const DailyCard same = shuffled.Card(today);
  EXPECT_EQ(same.current_streak, card.current_streak);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(same.entries[i].screen, card.entries[i].screen);
}

// An evening played with the clock set back three days, after twenty days of the card's three:
// its rows, dated before rows of their regimes that were added ahead of them, tick the day they
// are dated on, but change no day that was done, nor what any past day's card showed.
TEST(DailyCardTest, RowsDatedBeforeTheRowsAlreadyThereChangeNoDayThatWasDone) {
  Diary diary;
  Play(diary, std::string(20, 'F'));
  const std::int64_t today = kFirstDay + 19;
  const auto ticks = [&diary](std::int64_t day) {
    std::vector<std::string> shown;
    for (const DailyCard::Entry& entry : diary.Card(day).entries) {
      shown.push_back(entry.screen + (entry.done ? " done" : " open"));
    }
    return shown;
  };
  std::vector<std::vector<std::string>> before;
  for (std::int64_t day = kFirstDay; day <= today; ++day) before.push_back(ticks(day));
  ASSERT_EQ(diary.Card(today).current_streak, 20);

  // Every regime that the last three days' cards held, finished again that evening.
  for (std::int64_t day = today - 2; day <= today; ++day) {
    for (const DailyCard::Entry& entry : diary.Card(day).entries) {
      diary.Add(entry.screen, today - 3, 0.9f, 21);
    }
  }
  const DailyCard card = diary.Card(today);
  EXPECT_EQ(card.current_streak, 20);
  EXPECT_EQ(card.best_streak, 20);
  for (std::int64_t day = kFirstDay; day <= today; ++day) {
    EXPECT_EQ(ticks(day), before[static_cast<std::size_t>(day - kFirstDay)]) << day - kFirstDay;
  }
  // While the clock still shows that evening, its card is ticked.
  for (const DailyCard::Entry& entry : diary.Card(today - 3).entries) EXPECT_TRUE(entry.done);
}

}  // namespace
