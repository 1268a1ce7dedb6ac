#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Number printing and rounding, in one place for labels, log lines and the runner.

// The shortest decimal form that reads back to the same 32-bit float, never in exponent
// form: 0.2346, 2610, -3.
std::string FormatNumber(float value);
// The same for a double (the real-time clock), to the digits that read back to it.
std::string FormatNumber(double value);
std::string FormatNumber(std::int32_t value);

// Rounds to a whole number, ties to even (24.5 gives 24, 25.5 gives 26).
float RoundToWhole(float value);

// Rounds to the given number of decimal places, ties to even.
float RoundToPlaces(float value, int places);

// Sums and products of 32-bit integers that stop at the largest (or smallest) value instead
// of overflowing.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b);
std::int32_t SaturatingMultiply(std::int32_t a, std::int32_t b);

// Reads a decimal number ("2", "-0.25", "1e-3"), the whole text and nothing else; nullopt for
// anything that is no finite decimal number.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// Reads a whole decimal number ("42", "+7", "-3"), the whole text and nothing else; nullopt for
// anything else or one out of the 64-bit range.
std::optional<long long> ParseInteger(std::string_view text);
