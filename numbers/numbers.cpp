#include "numbers/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <type_traits>

namespace {

// `digits` (no point, no sign) times ten to the power `exponent`, as a plain decimal with
// no exponent: "25", -1 gives "2.5"; "25", -3 gives "0.025"; "25", 2 gives "2500".
std::string PlainDecimal(std::string digits, int exponent) {
  const int point = static_cast<int>(digits.size()) + exponent;  // digits before the point
  std::string whole;
  std::string fraction;
  if (point <= 0) {
    whole = "0";
    fraction = std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else if (point >= static_cast<int>(digits.size())) {
    whole = digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
  } else {
    whole = digits.substr(0, static_cast<std::size_t>(point));
    fraction = digits.substr(static_cast<std::size_t>(point));
  }
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return fraction.empty() ? whole : whole + "." + fraction;
}

// A number's text is digits with at most one point and an optional sign and exponent;
// nothing else (no blanks, no "inf" or "nan", no hexadecimal).
bool IsDecimal(std::string_view text) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
  std::size_t digits = 0;
  bool point = false;
  for (; at < text.size(); ++at) {
    if (text[at] >= '0' && text[at] <= '9') {
      ++digits;
    } else if (text[at] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    const std::size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    if (at == start) return false;
  }
  return at == text.size();
}

}  // namespace

namespace {

// The shortest plain decimal that reads back to the same float or double; `whole_below` is
// where whole numbers stop being exact, `most_digits` the digits that always read back.
template <class Real>
std::string ShortestDecimal(Real value, Real whole_below, int most_digits) {
  if (value == Real{0}) return "0";  // also for -0
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // Whole numbers (timers, clocks, points) print as integers, without the search below:
  // they are printed every frame.
  if (std::abs(value) < whole_below && value == std::trunc(value)) {
    return std::to_string(static_cast<long long>(value));
  }
  // The fewest significant digits that read back to the same value; printf rounds them
  // correctly, so the first precision that reads back is the closest shortest form.
  char text[48];
  for (int precision = 1; precision <= most_digits; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
    if constexpr (std::is_same_v<Real, float>) {
      if (std::strtof(text, nullptr) == value) break;
    } else {
      if (std::strtod(text, nullptr) == value) break;
    }
  }
  const std::string_view scientific = text;
  const bool negative = scientific.front() == '-';
  const std::size_t e = scientific.find('e');
  std::string digits;
  for (const char c : scientific.substr(negative ? 1 : 0, e - (negative ? 1 : 0))) {
    if (c != '.') digits.push_back(c);
  }
  const int exponent = std::atoi(text + e + 1) - static_cast<int>(digits.size()) + 1;
  std::string printed = negative ? "-" : "";
  printed += PlainDecimal(digits, exponent);
  return printed;
}

}  // namespace

std::string FormatNumber(float value) { return ShortestDecimal(value, 16777216.0f, 9); }

std::string FormatNumber(double value) { return ShortestDecimal(value, 9007199254740992.0, 17); }

std::string FormatNumber(std::int32_t value) { return std::to_string(value); }

namespace {

std::int32_t Saturated(std::int64_t value) {
  constexpr std::int64_t kLargest = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kSmallest = std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value > kLargest    ? kLargest
                                   : value < kSmallest ? kSmallest
                                                       : value);
}

}  // namespace

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
  return Saturated(static_cast<std::int64_t>(a) + b);
}

std::int32_t SaturatingMultiply(std::int32_t a, std::int32_t b) {
  return Saturated(static_cast<std::int64_t>(a) * b);
}

float RoundToWhole(float value) { return std::nearbyint(value); }

float RoundToPlaces(float value, int places) {
  const double scale = std::pow(10.0, places);
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}

std::optional<float> ParseFloat(std::string_view text) {
  if (!IsDecimal(text)) return std::nullopt;
  const float value = std::strtof(std::string(text).c_str(), nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<double> ParseDouble(std::string_view text) {
  if (!IsDecimal(text)) return std::nullopt;
  const double value = std::strtod(std::string(text).c_str(), nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<long long> ParseInteger(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long long value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}
