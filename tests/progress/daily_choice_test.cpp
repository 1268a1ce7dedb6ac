// The day's choice of one regime of a skill: the one that slips most, else the one not played
// for longest (of those never played, the lowest number), other ties told apart by the date's
// hash, the same on every device; and why it was chosen.

#include "progress/daily_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/local_days.h"

namespace {

// Checks three steps of the choice apart from each other: SlipOf turns raw results into an
// optional slip, ChooseForDay picks among standings written by hand, and ReasonOf names the rule
// behind a pick. The slips in the choice cases are typed in, not computed from results, so a
// failure points to one step. Dates become day numbers through Day, which dereferences ParseDate's
// result unchecked and so needs an existing date written as YYYY-MM-DD.
std::int64_t Day(const char* date) { return *ParseDate(date); }

// n results of `first`, then n of `then`.
std::vector<float> Runs(std::size_t n, float first, float then) {
  // Results run from oldest to newest, so with n = 10 `first` fills the ten before and `then` the
  // last ten.
  std::vector<float> results(n, first);
  results.insert(results.end(), n, then);
  return results;
}

TEST(DailyChoiceTest, SlipsOfTheLastTenAgainstTheTenBefore) {
  struct Case {
    const char* what;
    std::vector<float> results;
    bool lower_is_better;
    std::optional<double> slip;
  };
  // Makes 35 results in all. If the nines counted among the earlier ones, the change to 0.5 would
  // look like an improvement and the slip would vanish.
  std::vector<float> longer(15, 9.0f);  // older results than the last 20 do not count
  const std::vector<float> slower = Runs(10, 0.4f, 0.5f);
  longer.insert(longer.end(), slower.begin(), slower.end());
  // A slip is the worsening as a share of the earlier level: (0.5 - 0.4) / 0.4 = 0.25 for times,
  // (20 - 16) / 20 = 0.2 for points. An earlier level of 0 has no such share, so no slip is
  // expected.
  const std::vector<Case> cases{
      {"19 results: none yet", std::vector<float>(19, 0.3f), true, std::nullopt},
      {"times a quarter slower", Runs(10, 0.4f, 0.5f), true, 0.25},
      {"times faster: no slip", Runs(10, 0.5f, 0.4f), true, std::nullopt},
      {"the same: no slip", Runs(10, 0.4f, 0.4f), true, std::nullopt},
      {"a fifth fewer points", Runs(10, 20.0f, 16.0f), false, 0.2},
      {"more points: no slip", Runs(10, 16.0f, 20.0f), false, std::nullopt},
      {"the ten before at 0 points", Runs(10, 0.0f, 0.0f), false, std::nullopt},
      {"only the last 20 count", longer, true, 0.25},
  };
  for (const Case& c : cases) {
    const std::optional<double> slip = SlipOf(c.results, c.lower_is_better);
    // Has to be an ASSERT: it ends the test before an empty slip could be dereferenced below.
    ASSERT_EQ(slip.has_value(), c.slip.has_value()) << c.what;
    if (c.slip) {
      EXPECT_NEAR(*slip, *c.slip, 1e-6) << c.what;
    }
  }
}

TEST(DailyChoiceTest, TheTieBreakIsFnv1aOfTheDateAndTheScreen) {
  // Fixed values hold the hash to the same result on every platform; a changed hash could change
  // which of two tied regimes is chosen.
  EXPECT_EQ(TieBreak(Day("2024-03-01"), "Reaction_1"), 2052936414u);
  EXPECT_EQ(TieBreak(Day("2024-03-02"), "Reaction_4"), 4293642054u);
}

TEST(DailyChoiceTest, WorstSlipElseLongestUnplayedElseTheDatesHash) {
  const std::int64_t day = Day("2024-03-01");
  struct Case {
    const char* what;
    const char* date;
    // Each standing gives the screen, the slip, the day last played and the number. The number is
    // left out where at most one candidate was never played, since it only decides between several
    // of those.
    std::vector<RegimeStanding> candidates;
    const char* chosen;
  };
  // The rules apply in order, and a tie in slips goes straight to the hash: in the equal slips
  // case Reaction_3, played a day ago, beats Reaction_1, played three days ago.
  const std::vector<Case> cases{
      {"the one that slips beats one never played",
       "2024-03-01",
       {{"Reaction_1", std::nullopt, std::nullopt}, {"Reaction_2", 0.05, day - 1}},
       "Reaction_2"},
      {"the one that slips most",
       "2024-03-01",
       {{"Reaction_1", 0.05, day - 1}, {"Reaction_2", 0.2, day - 1}, {"Reaction_3", 0.1, day - 9}},
       "Reaction_2"},
      {"none slips: one never played",
       "2024-03-01",
       {{"Speed_1", std::nullopt, day - 30}, {"Speed_2", std::nullopt, std::nullopt}},
       "Speed_2"},
      {"none slips: the one played longest ago",
       "2024-03-01",
       {{"Speed_1", std::nullopt, day - 2},
        {"Speed_2", std::nullopt, day - 5},
        {"Speed_3", std::nullopt, day - 1}},
       "Speed_2"},
      // Four never played: the lowest number first, whatever the date and the order.
      {"never played, on 2024-03-01",
       "2024-03-01",
       {{"Reaction_1", std::nullopt, std::nullopt, 1},
        {"Reaction_2", std::nullopt, std::nullopt, 2},
        {"Reaction_3", std::nullopt, std::nullopt, 3},
        {"Reaction_4", std::nullopt, std::nullopt, 4}},
       "Reaction_1"},
      {"never played, on 2024-03-02",
       "2024-03-02",
       {{"Reaction_1", std::nullopt, std::nullopt, 1},
        {"Reaction_2", std::nullopt, std::nullopt, 2},
        {"Reaction_3", std::nullopt, std::nullopt, 3},
        {"Reaction_4", std::nullopt, std::nullopt, 4}},
       "Reaction_1"},
      {"never played, on 2024-03-03, in another order",
       "2024-03-03",
       {{"Reaction_4", std::nullopt, std::nullopt, 4},
        {"Reaction_3", std::nullopt, std::nullopt, 3},
        {"Reaction_2", std::nullopt, std::nullopt, 2},
        {"Reaction_1", std::nullopt, std::nullopt, 1}},
       "Reaction_1"},
      {"never played, the first of them not offered",
       "2024-03-01",
       {{"Speed_2", std::nullopt, day - 1, 2},
        {"Speed_4", std::nullopt, std::nullopt, 4},
        {"Speed_3", std::nullopt, std::nullopt, 3}},
       "Speed_3"},
      {"played the same day: the hash",
       "2024-03-02",
       {{"Reaction_1", std::nullopt, day - 3}, {"Reaction_4", std::nullopt, day - 3}},
       "Reaction_1"},
      {"equal slips: the hash",
       "2024-03-01",
       {{"Reaction_1", 0.1, day - 3}, {"Reaction_3", 0.1, day - 1}},
       "Reaction_3"},
      {"a single candidate", "2024-03-01", {{"Attention_5", std::nullopt, day - 1}}, "Attention_5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseForDay(c.candidates, Day(c.date)), c.chosen) << c.what;
  }
}

TEST(DailyChoiceTest, TheReasonIsTheChoicesOwn) {
  const std::int64_t day = Day("2024-03-01");
  // The slip is looked at first, so a regime that also has a last day still counts as slipping;
  // only with both empty is it new.
  EXPECT_EQ(ReasonOf({"Reaction_2", 0.05, day - 1, 2}), ChoiceReason::kSlipping);
  EXPECT_EQ(ReasonOf({"Reaction_2", std::nullopt, day - 1, 2}), ChoiceReason::kNotPlayedLately);
  EXPECT_EQ(ReasonOf({"Reaction_2", std::nullopt, std::nullopt, 2}), ChoiceReason::kNew);
}

}  // namespace
