/*
 * The text is a kind letter, a colon and the payload, which is unescaped, so a string may itself
 * hold colons.
 */
#include "storage/value_text.h"

#include <charconv>

#include "numbers/numbers.h"

std::string EncodeValueText(const Store::Value& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) return "i:" + FormatNumber(*number);
  if (const auto* real = std::get_if<float>(&value)) return "f:" + FormatNumber(*real);
  return "s:" + std::get<std::string>(value);
}

std::optional<Store::Value> DecodeValueText(std::string_view text) {
  // Two characters are enough: "s:" is the empty string, while "i:" is refused below.
  if (text.size() < 2 || text[1] != ':') return std::nullopt;
  const std::string_view payload = text.substr(2);
  const char* first = payload.data();
  const char* last = payload.data() + payload.size();
  switch (text[0]) {
    case 'i': {
      std::int32_t number = 0;
      const auto read = std::from_chars(first, last, number);
      // from_chars stops at the first character it cannot use, so "i:5x" reads 5 but leaves `ptr`
      // short of the end. "i:2147483648" fails through `ec` as out of range.
      if (payload.empty() || read.ec != std::errc() || read.ptr != last) return std::nullopt;
      return number;
    }
    case 'f': {
      const std::optional<float> real = ParseFloat(payload);
      if (!real) return std::nullopt;
      return *real;
    }
    case 's':
      return std::string(payload);
    default:
      return std::nullopt;
  }
}
