// The regime table: every regime once, found by its screen, each skill's by number, and its
// screen one the game can load.

#include "progress/regimes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "progress/saved_keys.h"
#include "screens/catalog.h"

namespace {

// Walks the whole table for what must hold of each row, then goes through it by skill to show that
// the two views agree.
TEST(Regimes, EveryRowIsFoundByItsScreenAndLoads) {
  const GameScreens screens;
  std::set<std::string> seen;
  for (const Regime& regime : Regimes()) {
    SCOPED_TRACE(std::string(regime.screen));
    EXPECT_TRUE(seen.insert(std::string(regime.screen)).second) << "named twice";
    // Compares addresses: the lookup must return the table's own row, not an equal copy.
    EXPECT_EQ(FindRegime(regime.screen), &regime);
    EXPECT_TRUE(screens.Has(regime.screen));
    EXPECT_TRUE(GameKeyKind(regime.record_key).has_value()) << regime.record_key;
    EXPECT_EQ(regime.second_key.empty(), regime.record != RecordKind::kReactionTime);
  }
  // Unknown screens give null, and the match is case-sensitive.
  EXPECT_EQ(FindRegime("MainMenu"), nullptr);
  EXPECT_EQ(FindRegime("Reaction_0"), nullptr);
  EXPECT_EQ(FindRegime("reaction_1"), nullptr);
}

TEST(Regimes, EachSkillListsItsOwnByNumber) {
  std::size_t total = 0;
  for (std::size_t skill = 0; skill < kSkillNames.size(); ++skill) {
    const std::span<const Regime> regimes = RegimesOf(skill);
    ASSERT_FALSE(regimes.empty()) << kSkillNames[skill];
    for (std::size_t i = 0; i < regimes.size(); ++i) {
      EXPECT_EQ(regimes[i].skill, skill);
      // Numbers run from 1 without gaps, so a regime sits at index number - 1.
      EXPECT_EQ(regimes[i].number, static_cast<int>(i + 1));
    }
    total += regimes.size();
  }
  // Equal totals show that no row is left out of the skills' lists.
  EXPECT_EQ(total, Regimes().size());
  EXPECT_TRUE(RegimesOf(kSkillNames.size()).empty());
}

}  // namespace
