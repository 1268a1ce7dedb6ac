/*
 * Prints numbers in plain decimal form and rounds them through std::nearbyint, whose default
 * rounding mode sends ties to the even neighbour.
 */
#include "platform/numbers.h"

#include <charconv>
#include <cmath>

std::string FormatNumber(float value) {
  if (value == 0.0f) value = 0.0f;  // no "-0"
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (result.ec != std::errc()) return std::isnan(value) ? "NaN" : "Infinity";
  return std::string(buffer, result.ptr);
}

std::string FormatNumber(std::int32_t value) { return std::to_string(value); }

float RoundToWhole(float value) { return std::nearbyint(value); }

float RoundToPlaces(float value, int places) {
  // Scales up, rounds and scales back in double: 0.125 at 2 places is 12.5, then 12, then 0.12.
  const double scale = std::pow(10.0, places);
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}
