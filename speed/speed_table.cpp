#include "speed/speed_table.h"

#include <array>

#include "progress/saved_keys.h"

namespace {

// Totals are whole numbers, so "30 or more" is "above 29".
constexpr std::array<PointsBand, 3> kSpeed1{{{29.0f, 20}, {21.0f, 10}, {7.0f, 4}}};
constexpr std::array<PointsBand, 3> kSpeed2{{{26.0f, 25}, {19.0f, 10}, {9.0f, 5}}};
constexpr std::array<PointsBand, 3> kSpeed3{{{39.0f, 40}, {27.0f, 30}, {14.0f, 15}}};
constexpr std::array<PointsBand, 3> kSpeed4{{{49.0f, 30}, {31.0f, 25}, {24.0f, 20}}};
// A row of its own for a negative total, which its evil balls can bring about.
constexpr std::array<PointsBand, 4> kSpeed5{{{24.0f, 15}, {14.0f, 12}, {4.0f, 5}, {-1.0f, 2}}};

constexpr std::array<SpeedScreenRow, 5> kRows{{
    {"Speed_1", 25.0f, 0.7f, kSpeed1, 1, keys::kSpeed1Best},
    {"Speed_2", 30.0f, 0.6f, kSpeed2, 2, keys::kSpeed2Best},
    {"Speed_3", 33.0f, 0.5f, kSpeed3, 5, keys::kSpeed3Best},
    {"Speed_4", 30.0f, 0.7f, kSpeed4, 10, keys::kSpeed4Best},
    {"Speed_5", 20.0f, 0.5f, kSpeed5, 1, keys::kSpeed5Best},
}};

// The sixth regime's own rows. One ball at a time, and only a press on a moving ball scores:
// after each press the next ball stands 0.6 to 1.2 s (0.9 s on average) before it moves, and
// a good player needs about 0.3 s more to see it go and press it, about 1.2 s a point. The
// 20 s run from the first press, so a good training makes about 16: the top row starts at 15.
// A press before the ball moves costs 1, so a player who presses every ball at first sight
// ends below 0, the lowest row; 0 to 5 is mostly waiting too long or missing the moving ball,
// and the two rows between share the way up.
constexpr std::array<PointsBand, 4> kSpeed6{{{14.0f, 20}, {10.0f, 12}, {5.0f, 6}, {-1.0f, 3}}};
constexpr std::int32_t kSpeed6Lowest = 1;

}  // namespace

const SpeedScreenRow* FindSpeedScreen(std::string_view screen) {
  for (const SpeedScreenRow& row : kRows) {
    if (row.screen == screen) return &row;
  }
  return nullptr;
}

std::int32_t SpeedPointsOf(std::string_view screen, std::int32_t points) {
  const SpeedScreenRow* row = FindSpeedScreen(screen);
  if (!row) return 0;
  return PointsOf(static_cast<float>(points), row->bands, row->lowest);
}

std::int32_t Speed6PointsOf(std::int32_t points) {
  return PointsOf(static_cast<float>(points), kSpeed6, kSpeed6Lowest);
}
