/*
 * Splits a regime's screen name into skill index and number, and joins them again.
 */
#include "progress/regimes.h"

std::optional<RegimeName> ParseRegime(std::string_view screen) {
  for (std::size_t skill = 0; skill < kSkillNames.size(); ++skill) {
    const std::string_view name = kSkillNames[skill];
    // Room for exactly an underscore and one digit.
    if (screen.size() != name.size() + 2 || !screen.starts_with(name) ||
        screen[name.size()] != '_') {
      continue;
    }
    // A character that is no digit falls outside 1 to 6 too.
    const int number = screen.back() - '0';
    if (number < 1 || number > kRegimesPerSkill) return std::nullopt;
    return RegimeName{skill, number};
  }
  return std::nullopt;
}

std::string RegimeScreen(std::size_t skill, int number) {
  return std::string(kSkillNames[skill]) + "_" + std::to_string(number);
}
