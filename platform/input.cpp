/*
 * Translates between text names and input values: keys in both directions, touch phases from text
 * only. Key names ignore case, phase names must match exactly.
 */
#include "platform/input.h"

#include <cctype>

namespace {

bool SameLetters(std::string_view left, std::string_view right) {
  if (left.size() != right.size()) return false;
  for (std::size_t i = 0; i < left.size(); ++i) {
    // std::tolower is undefined for negative values, which a plain char can hold, hence the casts.
    if (std::tolower(static_cast<unsigned char>(left[i])) !=
        std::tolower(static_cast<unsigned char>(right[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

Key KeyFromName(std::string_view name) {
  if (name.size() == 1) {
    const auto c = static_cast<unsigned char>(name[0]);
    // Letters become upper case, so "a" and "A" both give 65; digits keep their character code, so
    // "7" gives 55.
    if (std::isalpha(c)) return std::toupper(c);
    if (std::isdigit(c)) return c;
  }
  if (SameLetters(name, "Escape")) return kKeyEscape;
  return kKeyNone;
}

std::string KeyName(Key key) {
  if (key == kKeyEscape) return "Escape";
  return std::string(1, static_cast<char>(key));
}

// On an unknown name, phase is left untouched.
bool TouchPhaseFromName(std::string_view name, TouchPhase* phase) {
  static constexpr std::pair<std::string_view, TouchPhase> kNames[] = {
      {"began", TouchPhase::kBegan},
      {"moved", TouchPhase::kMoved},
      {"stationary", TouchPhase::kStationary},
      {"ended", TouchPhase::kEnded},
      {"cancelled", TouchPhase::kCancelled}};
  for (const auto& [text, value] : kNames) {
    if (name == text) {
      *phase = value;
      return true;
    }
  }
  return false;
}
