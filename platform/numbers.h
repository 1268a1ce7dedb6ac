#pragma once

#include <cstdint>
#include <string>

// Number printing and rounding, in one place for labels, log lines and the runner.

// The shortest decimal form that reads back to the same 32-bit float, never in exponent
// form: 0.2346, 2610, -3.
std::string FormatNumber(float value);
std::string FormatNumber(std::int32_t value);

// Rounds to a whole number, ties to even (24.5 gives 24, 25.5 gives 26).
float RoundToWhole(float value);

// Rounds to the given number of decimal places, ties to even.
float RoundToPlaces(float value, int places);
