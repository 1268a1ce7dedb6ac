// The speed table at its borders: totals are whole numbers, and each row starts where the
// one below it ends.

#include <gtest/gtest.h>

#include "speed/speed_table.h"

namespace {

struct Case {
  const char* screen;
  std::int32_t points;
  std::int32_t speed_points;
};

TEST(SpeedPoints, EveryScreenAtItsBorders) {
  const Case cases[] = {
      {"Speed_1", -3, 1},
      {"Speed_1", 7, 1},
      {"Speed_1", 8, 4},
      {"Speed_1", 21, 4},
      {"Speed_1", 22, 10},
      {"Speed_1", 29, 10},
      {"Speed_1", 30, 20},
      {"Speed_1", 500, 20},
      {"Speed_2", -3, 2},
      {"Speed_2", 9, 2},
      {"Speed_2", 10, 5},
      {"Speed_2", 19, 5},
      {"Speed_2", 20, 10},
      {"Speed_2", 26, 10},
      {"Speed_2", 27, 25},
      {"Speed_3", -3, 5},
      {"Speed_3", 14, 5},
      {"Speed_3", 15, 15},
      {"Speed_3", 27, 15},
      {"Speed_3", 28, 30},
      {"Speed_3", 39, 30},
      {"Speed_3", 40, 40},
      {"Speed_4", -3, 10},
      {"Speed_4", 24, 10},
      {"Speed_4", 25, 20},
      {"Speed_4", 31, 20},
      {"Speed_4", 32, 25},
      {"Speed_4", 49, 25},
      {"Speed_4", 50, 30},
      {"Speed_5", -6, 1},
      {"Speed_5", -1, 1},
      {"Speed_5", 0, 2},
      {"Speed_5", 4, 2},
      {"Speed_5", 5, 5},
      {"Speed_5", 14, 5},
      {"Speed_5", 15, 12},
      {"Speed_5", 24, 12},
      {"Speed_5", 25, 15},
      // A screen that is not in the table gives nothing, whatever the total.
      {"Speed_6", 40, 0},
      {"speed_1", 40, 0},
      {"", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SpeedPointsOf(c.screen, c.points), c.speed_points) << c.screen << " " << c.points;
  }
}

}  // namespace
