// The sixth speed regime's own points table at its borders: totals are whole numbers, each
// row starts where the one below it ends, and a negative total has a row of its own.

#include <gtest/gtest.h>

#include "speed/speed_table.h"

namespace {

struct Case {
  std::int32_t points;
  std::int32_t speed_points;
};

TEST(Speed6Points, EveryRowAtItsBorders) {
  const Case cases[] = {
      {-40, 1}, {-1, 1},  {0, 3},   {5, 3},   {6, 6},    {10, 6},
      {11, 12}, {14, 12}, {15, 20}, {16, 20}, {500, 20},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Speed6PointsOf(c.points), c.speed_points) << c.points;
  }
}

}  // namespace
