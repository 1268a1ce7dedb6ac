// The player's form in a regime: the median of the last 10 results against the best of all, by
// the regime's direction; and a skill's, the mean over the regimes played.

#include "progress/form.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

History::Rows RowsOf(const std::string& screen, const std::vector<float>& results) {
  History::Rows rows;
  for (const float result : results) rows.push_back({screen, 0, result, 0, 0});
  return rows;
}

TEST(FormTest, MedianOfTheLastTenAgainstTheBest) {
  struct Case {
    const char* what;
    const char* screen;
    std::vector<float> results;
    std::optional<std::int32_t> percent;
  };
  std::vector<float> thirty(20, 0.2f);  // the best long ago, then ten at 0.25
  thirty.insert(thirty.end(), 10, 0.25f);
  std::vector<float> ten_points{10, 12, 14, 16, 18, 20, 22, 24, 26, 28};
  const std::vector<Case> cases{
      {"no rows", "Reaction_1", {}, std::nullopt},
      {"one row is its own best", "Reaction_1", {0.31f}, 100},
      {"ten times: median 0.3 of best 0.25",
       "Reaction_2",
       {0.25f, 0.28f, 0.29f, 0.3f, 0.3f, 0.3f, 0.3f, 0.31f, 0.33f, 0.4f},
       83},
      {"thirty times: only the last ten make the median", "Reaction_3", thirty, 80},
      {"points: median 19 of best 28", "Speed_2", ten_points, 68},
      {"points: no best above 0", "Speed_1", {0.0f, 0.0f}, std::nullopt},
      {"attention seconds", "Attention_1", {20.0f, 25.0f, 30.0f}, 80},
      {"a time of 0 means nothing", "Attention_2", {0.0f}, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<double> form = RegimeForm(c.screen, RowsOf(c.screen, c.results));
    ASSERT_EQ(form.has_value(), c.percent.has_value()) << c.what;
    if (c.percent) {
      EXPECT_EQ(FormPercent(*form), *c.percent) << c.what;
    }
  }
}

TEST(FormTest, ASkillsFormIsTheMeanOverItsPlayedRegimes) {
  MemoryHistory history;
  EXPECT_FALSE(SkillForm(history, 1).has_value());
  history.Replace({{"Speed_1", 0, 10.0f, 0, 0},
                   {"Speed_1", 1, 5.0f, 0, 0},
                   {"Speed_3", 2, 8.0f, 0, 0},
                   {"Reaction_1", 3, 0.5f, 0, 0}});
  // Speed_1: median 7.5 of 10; Speed_3: 100 %; the reaction row is another skill's.
  EXPECT_EQ(FormPercent(*SkillForm(history, 1)), 88);
  EXPECT_EQ(FormPercent(*SkillForm(history, 0)), 100);
  EXPECT_FALSE(SkillForm(history, 2).has_value());
}

}  // namespace
