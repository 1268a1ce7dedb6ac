#include "speed/speed_table.h"

#include <array>

#include "progress/saved_keys.h"

namespace {

// Totals are whole numbers, so "30 or more" is "above 29".
constexpr std::array<PointsBand, 3> kSpeed1{{{29.0f, 20}, {21.0f, 10}, {7.0f, 4}}};
constexpr std::array<PointsBand, 3> kSpeed2{{{26.0f, 25}, {19.0f, 10}, {9.0f, 5}}};
constexpr std::array<PointsBand, 3> kSpeed3{{{39.0f, 40}, {27.0f, 30}, {14.0f, 15}}};
constexpr std::array<PointsBand, 3> kSpeed4{{{49.0f, 30}, {31.0f, 25}, {24.0f, 20}}};
// The only table with a row of its own for a negative total.
constexpr std::array<PointsBand, 4> kSpeed5{{{24.0f, 15}, {14.0f, 12}, {4.0f, 5}, {-1.0f, 2}}};

constexpr std::array<SpeedScreenRow, 5> kRows{{
    {"Speed_1", 25.0f, 0.7f, kSpeed1, 1, keys::kSpeed1Best},
    {"Speed_2", 30.0f, 0.6f, kSpeed2, 2, keys::kSpeed2Best},
    {"Speed_3", 33.0f, 0.5f, kSpeed3, 5, keys::kSpeed3Best},
    {"Speed_4", 30.0f, 0.7f, kSpeed4, 10, keys::kSpeed4Best},
    {"Speed_5", 20.0f, 0.5f, kSpeed5, 1, keys::kSpeed5Best},
}};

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
