#pragma once

#include <cstdint>
#include <span>

// One row of a points table: a result strictly above `above` gives `points`.
struct PointsBand {
  float above;
  std::int32_t points;
};

// The points of a result by a table whose rows are tested from the top, each with a strict
// greater-than; a result above none of them gives `rest`.
inline std::int32_t PointsOf(float result, std::span<const PointsBand> bands, std::int32_t rest) {
  for (const PointsBand& band : bands) {
    if (result > band.above) return band.points;
  }
  return rest;
}
