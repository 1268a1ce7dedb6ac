/*
 * Checks how experience is awarded, how it is exchanged for levels, and that the catalogue of
 * saved keys has no duplicates. The store tests work on fresh in-memory stores, so no case sees
 * another's values. An award reads its two factors from the store and adds to the saved
 * experience; levelling then takes each level's cost out of that total. The level rule is run both
 * on a plain pair of values and on stored keys, against the same expected result.
 */
#include "progress/experience.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "progress/levels.h"
#include "progress/saved_keys.h"
#include "storage/memory_store.h"

TEST(ExperienceAward, PointsTimesTheFactorReadAtTheAward) {
  struct Case {
    std::int32_t achievement, multiplier, points, added;
  };
  // The two factors are added, not multiplied: 3 and 2 turn 10 points into 50, not 60.
  for (const Case& c : {Case{1, 0, 10, 10}, Case{1, 2, 10, 30}, Case{3, 0, 10, 30},
                        Case{3, 2, 10, 50}, Case{1, 0, 0, 0}}) {
    MemoryStore store;
    // Starting from 7 shows that the award adds to the saved value and does not replace it.
    store.SetInt(keys::kReactExp, 7);
    store.SetInt(keys::kExpBoostAchiev, c.achievement);
    store.SetInt(keys::kExpBoostMult, c.multiplier);
    EXPECT_EQ(AwardExperience(store, keys::kReactExp, c.points), c.added);
    EXPECT_EQ(store.GetInt(keys::kReactExp), 7 + c.added);
    EXPECT_EQ(ExperienceFactor(store), c.achievement + c.multiplier);
  }
}

TEST(ExperienceAward, UsingUpTheMultiplier) {
  MemoryStore store;
  store.SetString(keys::kExpBoostAct, "yes");
  store.SetInt(keys::kExpBoostMult, 2);
  UseUpMultiplier(store);
  EXPECT_EQ(store.GetString(keys::kExpBoostAct), "no");
  EXPECT_EQ(store.GetInt(keys::kExpBoostMult), 0);
}

TEST(LevelTable, TotalsToReachEachLevel) {
  // The experience needed from level 1 with none to reach level n.
  const std::int32_t totals[] = {0,   5,   15,  30,  50,  75,  105, 140,  180,  225,
                                 275, 350, 430, 530, 640, 765, 940, 1240, 1550, 1880};
  std::int32_t sum = 0;
  for (std::int32_t level = 1; level <= kLastLevel; ++level) {
    // The sum is checked before this level's cost is added, so level 3 sees 5 + 10 = 15. The table
    // has 20 totals, which kLastLevel must not exceed.
    EXPECT_EQ(sum, totals[level - 1]) << "level " << level;
    sum += NeededPoints(level);
  }
  // The last level has a cost too, though no level follows it.
  EXPECT_EQ(NeededPoints(20), 400);
  EXPECT_EQ(NeededPoints(21), 0);
  EXPECT_EQ(NeededPoints(-1), 0);
}

// The one level rule that both the main menu's pass and the result panel's level line apply.
TEST(LevelsPaid, PaysEachLevelsCostUpToTheCap) {
  struct Case {
    LevelAndExperience from, to;
  };
  // From 19 with 729, paying 330 leaves 399, short of level 20's cost of 400. With 730 the
  // remaining 400 is paid as well, leaving 0 at level 20. A player already at 20 pays nothing and
  // keeps all 5000.
  const Case cases[] = {
      {{1, 4}, {1, 4}},     {{1, 5}, {2, 0}},         {{1, 20}, {3, 5}},    {{1, 100}, {6, 25}},
      {{1, 1880}, {20, 0}}, {{1, 2279}, {20, 399}},   {{1, 2280}, {20, 0}}, {{19, 729}, {20, 399}},
      {{19, 730}, {20, 0}}, {{20, 5000}, {20, 5000}}, {{13, 99}, {13, 99}}, {{13, 100}, {14, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from.level) + " with " + std::to_string(c.from.experience));
    EXPECT_EQ(LevelsPaid(c.from), c.to);
    MemoryStore store;
    store.SetInt(keys::kSpeedLevel, c.from.level);
    store.SetInt(keys::kSpeedExp, c.from.experience);
    LevelUpPass(store, keys::kSpeedLevel, keys::kSpeedExp);
    EXPECT_EQ((LevelAndExperience{store.GetInt(keys::kSpeedLevel), store.GetInt(keys::kSpeedExp)}),
              c.to);
  }
}

TEST(SavedKeys, TheCatalogueHoldsEachKeyOnce) {
  std::set<std::string_view> names;
  for (const SavedKey& key : SavedKeys()) EXPECT_TRUE(names.insert(key.name).second) << key.name;
  // Adding or removing a saved key means changing this count.
  EXPECT_EQ(names.size(), 48u);
}
