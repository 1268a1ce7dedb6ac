// The reaction points tables at their borders: every test is a strict greater-than of a
// 32-bit float, so a border falls into the better row.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "reaction/reaction_game_1.h"
#include "reaction/reaction_game_2.h"
#include "reaction/reaction_game_3.h"
#include "reaction/reaction_game_4.h"
#include "reaction/reaction_game_5.h"
#include "reaction/reaction_game_6.h"
#include "tests/support/value_kept.h"

namespace {

// Sets the average directly on a regime that has played no round. One object serves all the rows,
// so the points must follow the current med_time and not an earlier answer.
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
  // Each border comes as a pair, a value slightly above it and the border itself: 0.30001 earns 1
  // and 0.3 earns 2. The float suffix matters, because 0.3f is slightly more than the double 0.3,
  // and a comparison made in double would put it in the slower row.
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

namespace {

using PointsOfAverage = std::int32_t (*)(float average);

// Each instantiation has the same plain signature, so regimes of unrelated classes can share one
// table of function pointers.
template <class Regime>
std::int32_t PointsOf(float average) {
  Regime regime;
  regime.med_time = average;
  return regime.GetReactionPoints();
}

// Regime 4 keeps its average class-wide, and its points come from the balls' class.
std::int32_t PointsOfRegime4(float average) {
  // The average is static and a write to it would outlast this call, so `kept` is made before the
  // write. It lives until the points have been computed, which means they come from the average
  // given here.
  const KeepValue kept(SpecialReactionGame::med_time);
  SpecialReactionGame::med_time = average;
  return ReactionGame_4::GetReactionPoints();
}

// A border of a table: the points just above it, and at it.
struct Border {
  const char* regime;
  PointsOfAverage points;
  float border;
  std::int32_t above;
  std::int32_t at;
};

// Within a regime the rows run from the slowest border down, and each row's `at` is the next row's
// `above`: regime 2 goes 1 to 2, 2 to 8, 8 to 16. Changing the points of one middle step therefore
// means editing two neighbouring rows.
const Border kBorders[] = {
    {"2", PointsOf<ReactionGame_2>, 1.0f, 1, 2},
    {"2", PointsOf<ReactionGame_2>, 0.4f, 2, 8},
    {"2", PointsOf<ReactionGame_2>, 0.25f, 8, 16},
    {"2", PointsOf<ReactionGame_2>, 0.17f, 16, 32},
    {"2", PointsOf<ReactionGame_2>, 0.08f, 32, 70},
    {"3", PointsOf<ReactionGame_3>, 1.0f, 1, 2},
    {"3", PointsOf<ReactionGame_3>, 0.7f, 2, 5},
    {"3", PointsOf<ReactionGame_3>, 0.5f, 5, 10},
    {"3", PointsOf<ReactionGame_3>, 0.3f, 10, 20},
    {"3", PointsOf<ReactionGame_3>, 0.1f, 20, 50},
    {"4", PointsOfRegime4, 1.2f, 1, 2},
    {"4", PointsOfRegime4, 1.0f, 2, 5},
    {"4", PointsOfRegime4, 0.7f, 5, 10},
    {"4", PointsOfRegime4, 0.3f, 10, 20},
    {"4", PointsOfRegime4, 0.18f, 20, 50},
    // Regime 5's rows for 1.5 and 1.0 both give 8.
    {"5", PointsOf<ReactionGame_5>, 2.0f, 5, 8},
    {"5", PointsOf<ReactionGame_5>, 1.5f, 8, 8},
    {"5", PointsOf<ReactionGame_5>, 1.0f, 8, 10},
    {"5", PointsOf<ReactionGame_5>, 0.5f, 10, 15},
    {"5", PointsOf<ReactionGame_5>, 0.4f, 15, 20},
    {"6", PointsOf<ReactionGame_6>, 0.3f, 5, 12},
    {"6", PointsOf<ReactionGame_6>, 0.2f, 12, 17},
    {"6", PointsOf<ReactionGame_6>, 0.1f, 17, 20},
    {"6", PointsOf<ReactionGame_6>, 0.02f, 20, 30},
    {"6", PointsOf<ReactionGame_6>, 0.015f, 30, 50},
};

// The two ends of each table: an average far above the top row and one of 0.
struct Ends {
  const char* regime;
  PointsOfAverage points;
  std::int32_t slowest;
  std::int32_t fastest;
};

// These repeat the outer values of the borders table: the first row's `above` and the last row's
// `at` for each regime.
const Ends kEnds[] = {
    {"2", PointsOf<ReactionGame_2>, 1, 70}, {"3", PointsOf<ReactionGame_3>, 1, 50},
    {"4", PointsOfRegime4, 1, 50},          {"5", PointsOf<ReactionGame_5>, 5, 20},
    {"6", PointsOf<ReactionGame_6>, 5, 50},
};

}  // namespace

TEST(ReactionPoints, BordersOfRegimes2To6) {
  for (const Border& row : kBorders) {
    SCOPED_TRACE(testing::Message() << "regime " << row.regime << " at " << row.border);
    // The next representable float leaves no gap in which a shifted border could hide. A test with
    // >= in place of > would fail at the border itself, wherever the two rows give different
    // points.
    const float just_above = std::nextafter(row.border, std::numeric_limits<float>::infinity());
    EXPECT_EQ(row.points(just_above), row.above);
    EXPECT_EQ(row.points(row.border), row.at);
  }
}

TEST(ReactionPoints, EndsOfRegimes2To6) {
  for (const Ends& row : kEnds) {
    SCOPED_TRACE(testing::Message() << "regime " << row.regime);
    // 2610 is far above the highest border, 2.0, and 0 lies below the lowest, 0.015, so neither
    // depends on where a border falls.
    EXPECT_EQ(row.points(2610.0f), row.slowest);
    EXPECT_EQ(row.points(0.0f), row.fastest);
  }
}
