#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "progress/points.h"

// One row of the attention table: how many balls the screen of that name scatters, how the
// time of a training turns into attention points (faster is better), and where its record
// is kept.
struct AttentionScreenRow {
  std::string_view screen;
  std::int32_t balls;
  std::span<const PointsBand> bands;  // times above a band's border give its points
  std::int32_t fastest;               // the points of a time at or below every border
  std::string_view record_key;
};

// The row of the screen, or null for a screen that is not in the table.
const AttentionScreenRow* FindAttentionScreen(std::string_view screen);

// The attention points of a time on that screen; 0 for a screen that is not in the table.
std::int32_t AttentionPointsOf(std::string_view screen, float time);
