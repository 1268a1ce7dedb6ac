// The reaction points tables at their borders: every test is a strict greater-than of a
// 32-bit float, so a border falls into the better row.

#include <gtest/gtest.h>

#include "reaction/reaction_game_1.h"

namespace {

template <class Regime>
void CheckTable(std::initializer_list<std::pair<float, std::int32_t>> rows) {
  Regime regime;
  for (const auto& [average, points] : rows) {
    regime.med_time = average;
    EXPECT_EQ(regime.GetReactionPoints(), points) << Regime::kClassName << " at " << average;
  }
}

}  // namespace

TEST(ReactionPoints, Regime1) {
  CheckTable<ReactionGame_1>({{10.0f, 1},
                              {0.30001f, 1},
                              {0.3f, 2},
                              {0.20001f, 2},
                              {0.2f, 5},
                              {0.10001f, 5},
                              {0.1f, 10},
                              {0.02001f, 10},
                              {0.02f, 20},
                              {0.01501f, 20},
                              {0.015f, 50},
                              {0.0f, 50}});
}
