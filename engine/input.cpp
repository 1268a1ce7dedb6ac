/*
 * Translates between names and values for keys, touch phases and pointing kinds. Key names match
 * in either case, while phase and pointing names must match exactly. An unknown name gives
 * kKeyNone or false, and with false the caller's output is left as it was.
 */
#include "engine/input.h"

#include <cctype>

namespace {

bool SameLetters(std::string_view left, std::string_view right) {
  if (left.size() != right.size()) return false;
  for (std::size_t i = 0; i < left.size(); ++i) {
    // The casts matter: std::tolower is undefined for a negative char other than EOF.
    if (std::tolower(static_cast<unsigned char>(left[i])) !=
        std::tolower(static_cast<unsigned char>(right[i]))) {
      return false;
    }
  }
  return true;
}

// The keys that have names of their own rather than a letter or a digit.
constexpr std::pair<std::string_view, Key> kNamedKeys[] = {
    {"Escape", kKeyEscape}, {"Tab", kKeyTab},     {"Enter", kKeyEnter}, {"Space", kKeySpace},
    {"Left", kKeyLeft},     {"Right", kKeyRight}, {"Up", kKeyUp},       {"Down", kKeyDown}};

}  // namespace

Key KeyFromName(std::string_view name) {
  // "d" and "D" both give 'D'. Any other single character falls through to the table, matches
  // nothing there and ends as kKeyNone.
  if (name.size() == 1) {
    const auto c = static_cast<unsigned char>(name[0]);
    if (std::isalpha(c)) return std::toupper(c);
    if (std::isdigit(c)) return c;
  }
  for (const auto& [text, key] : kNamedKeys) {
    if (SameLetters(name, text)) return key;
  }
  return kKeyNone;
}

// Named keys come first, so that 32 gives "Space" and not a blank. Any other code is narrowed to
// one character, so it has to be a letter's or a digit's for the name to read back.
std::string KeyName(Key key) {
  for (const auto& [text, named] : kNamedKeys) {
    if (key == named) return std::string(text);
  }
  return std::string(1, static_cast<char>(key));
}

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

std::string_view PointingName(Pointing pointing) {
  return pointing == Pointing::kTouch ? "touch" : "mouse";
}

bool PointingFromName(std::string_view name, Pointing* pointing) {
  // Compares with PointingName's own results, so the two directions cannot disagree.
  for (const Pointing kind : {Pointing::kTouch, Pointing::kMouse}) {
    if (name == PointingName(kind)) {
      *pointing = kind;
      return true;
    }
  }
  return false;
}
