/*
 * Holds the wording for faults and the number checks that the part readers share. The checks look
 * at how the parser stored a number, signed, unsigned or floating, before they compare it, since
 * reading it as the wrong type could change its value.
 */
#include "game/progress_json.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// A name is quoted in a line only up to this length.
constexpr std::size_t kMostQuotedName = 40;

// A whole number is read as one with a fraction too when it is written with a point or an
// exponent ("1e2"), or when 64 bits cannot hold it.
const char* KindOfFloat(double number) {
  // 2.5 stops here, 1e20 at the next line, and 1e2 reaches the last. The bounds differ because
  // -2^63 still fits in 64 bits while 2^64 does not.
  if (std::trunc(number) != number) return "a number with a fraction";
  if (number < -0x1p63 || number >= 0x1p64) return "a whole number out of range";
  return "a whole number written with a point or an exponent";
}

}  // namespace

std::string Named(std::string_view name) {
  bool plain = name.size() <= kMostQuotedName;
  // Bytes from 0x80 up fail whether char is signed (they are negative) or unsigned (they exceed
  // 0x7e).
  for (const char c : name) plain = plain && c >= 0x20 && c <= 0x7e && c != '"' && c != '\\';
  if (plain) return "\"" + std::string(name) + "\"";
  return "a name of " + std::to_string(name.size()) + " bytes";
}

std::string KindOf(const Json& value) {
  switch (value.type()) {
    case Json::value_t::object:
      return "an object";
    case Json::value_t::array:
      return "a list";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::boolean:
      return "true or false";
    case Json::value_t::null:
      return "null";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "a whole number out of range";
    case Json::value_t::number_float:
      return KindOfFloat(value.get<double>());
    default:
      return "something else";
  }
}

bool IsInt32(const Json& value) {
  // Tested first because is_number_integer is true for unsigned values too, and one above the
  // signed 64-bit range would wrap below. 2147483647 passes, 2147483648 does not.
  if (value.is_number_unsigned()) {
    return value.get<std::uint64_t>() <=
           static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
  }
  if (!value.is_number_integer()) return false;
  const std::int64_t number = value.get<std::int64_t>();
  return number >= std::numeric_limits<std::int32_t>::min() &&
         number <= std::numeric_limits<std::int32_t>::max();
}

bool IsWholeBeyondInt32(const Json& value) {
  if (!value.is_number_float()) return false;
  const double number = value.get<double>();
  // 1e10 is whole and beyond the range, so true; 1e2 fits and 2.5 is not whole, so both give
  // false.
  return std::trunc(number) == number && (number < std::numeric_limits<std::int32_t>::min() ||
                                          number > std::numeric_limits<std::int32_t>::max());
}

bool IsFloat(const Json& value) {
  if (!value.is_number()) return false;
  const double number = value.get<double>();
  // Compared as a double, before any narrowing: 3.4e38 passes, 3.5e38 does not. Whole numbers
  // count as well.
  return std::isfinite(number) && std::abs(number) <= std::numeric_limits<float>::max();
}
