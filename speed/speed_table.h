#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "progress/points.h"

// One row of the speed table: what the screen of that name sets up for its balls, how its
// points total turns into speed points, and where its record is kept.
struct SpeedScreenRow {
  std::string_view screen;
  float time;        // training time, seconds
  float stand_time;  // how long a shown ball stays, seconds
  std::span<const PointsBand> bands;
  std::int32_t lowest;  // the speed points below every band
  std::string_view record_key;
};

// The row of the screen, or null for a screen that is not in the table.
const SpeedScreenRow* FindSpeedScreen(std::string_view screen);

// The speed points of a points total on that screen; 0 for a screen that is not in the table.
std::int32_t SpeedPointsOf(std::string_view screen, std::int32_t points);

// The speed points of a points total of the sixth regime, by its own table: that regime
// compares no screen name.
std::int32_t Speed6PointsOf(std::int32_t points);
