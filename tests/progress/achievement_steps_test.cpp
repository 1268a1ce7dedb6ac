/*
 * Checks how saved counters become achievement steps. The first test feeds bare values to the
 * threshold count, the second fills a store and reads the steps and their saved total back from
 * it, and the last holds the task texts to the same kStepThresholds table. A change to a threshold
 * therefore has to reach both the case table and the texts in each language.
 */
#include "progress/achievement_steps.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "progress/saved_keys.h"
#include "storage/memory_store.h"
#include "texts/language.h"

TEST(AchievementSteps, StepsReachedAtEachBorder) {
  struct Case {
    int achievement;
    std::int32_t value;
    std::int32_t steps;
  };
  // A value equal to a threshold already counts as reached: 24 boosters give one step, 25 give
  // two. Values beyond the last threshold stay at three.
  const Case cases[] = {
      // The level achievements: levels 4, 8 and 12.
      {kReactionLevelAchievement, 0, 0},
      {kReactionLevelAchievement, 3, 0},
      {kReactionLevelAchievement, 4, 1},
      {kSpeedLevelAchievement, 7, 1},
      {kSpeedLevelAchievement, 8, 2},
      {kAttentionLevelAchievement, 11, 2},
      {kAttentionLevelAchievement, 12, 3},
      {kReactionLevelAchievement, 20, 3},
      // Boosters received: 5, 25 and 50.
      {kBoostersAchievement, 4, 0},
      {kBoostersAchievement, 5, 1},
      {kBoostersAchievement, 24, 1},
      {kBoostersAchievement, 25, 2},
      {kBoostersAchievement, 49, 2},
      {kBoostersAchievement, 50, 3},
      {kBoostersAchievement, 500, 3},
      // Trainings of all skills: 25, 50 and 75.
      {kTrainingsAchievement, 24, 0},
      {kTrainingsAchievement, 25, 1},
      {kTrainingsAchievement, 49, 1},
      {kTrainingsAchievement, 50, 2},
      {kTrainingsAchievement, 74, 2},
      {kTrainingsAchievement, 75, 3},
      {kTrainingsAchievement, 150, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StepsReached(c.value, kStepThresholds[c.achievement]), c.steps)
        << "achievement " << c.achievement << ", value " << c.value;
  }
}

TEST(AchievementSteps, ReadFromTheSavedKeysAndCountedInAll) {
  MemoryStore store;
  store.SetInt(keys::kReactLevel, 12);
  store.SetInt(keys::kSpeedLevel, 7);
  store.SetInt(keys::kAttentionLevel, 1);
  store.SetInt(keys::kBoostsReceived, 25);
  // The trainings of the three skills count together: 24 + 1 + 25 reach the second step.
  store.SetInt(keys::kReactGames, 24);
  store.SetInt(keys::kSpeedGames, 1);
  store.SetInt(keys::kAttentionGames, 25);
  store.SetInt(keys::kAchievementsUnlocked, 99);  // a stale count is replaced
  // Level 12 passes 4, 8 and 12 for 3 steps, level 7 passes only 4, level 1 none; 25 boosters give
  // 2.
  EXPECT_EQ(ReadAchievementSteps(store),
            (std::array<std::int32_t, kAchievementCount>{3, 1, 0, 2, 2}));
  // The total is the sum 3 + 1 + 0 + 2 + 2, both returned and written over the 99.
  EXPECT_EQ(UpdateAchievementsUnlocked(store), 8);
  EXPECT_EQ(store.GetInt(keys::kAchievementsUnlocked), 8);

  // With no keys saved, the count is zero.
  MemoryStore empty;
  EXPECT_EQ(UpdateAchievementsUnlocked(empty), 0);
  EXPECT_EQ(empty.GetInt(keys::kAchievementsUnlocked), 0);
}

// Each line of a task text names the threshold of its step, in both languages, so that the
// hint panel asks for what the pictures count.
TEST(AchievementTexts, EachTaskNamesTheThresholdOfItsStep) {
  // Steps are separated by a blank line. The loop cuts off each piece with its separator, and what
  // remains is the last step, so two separators give three lines.
  const auto lines = [](std::string_view text) {
    std::vector<std::string> found;
    std::string rest(text);
    for (std::size_t at; (at = rest.find("\n\n")) != std::string::npos; rest.erase(0, at + 2)) {
      found.push_back(rest.substr(0, at));
    }
    found.push_back(rest);
    return found;
  };
  // Whole words are compared, so 5 is not found inside 25, and a number with punctuation attached,
  // such as "25,", does not match.
  const auto names = [](const std::string& line, std::int32_t number) {
    std::istringstream words(line);
    for (std::string word; words >> word;) {
      if (word == std::to_string(number)) return true;
    }
    return false;
  };
  for (int number = 0; number < kAchievementCount; ++number) {
    for (const LanguageRow& language : Languages()) {
      const std::string_view task = TextIn(*language.table, number, AchievementPart::kTask);
      const std::vector<std::string> steps = lines(task);
      // Stops the test before the loop below could index past the end.
      ASSERT_EQ(steps.size(), 3u) << task;
      for (int step = 0; step < kStepsPerAchievement; ++step) {
        EXPECT_TRUE(names(steps[step], kStepThresholds[number][step]))
            << steps[step] << " should name " << kStepThresholds[number][step];
      }
    }
  }
}
