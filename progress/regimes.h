#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The regimes' screens are named by their skill and their number: "Reaction_1" to
// "Attention_6". Skills are counted in kSkills' order (progress/skills.h): reaction, speed,
// attention.
inline constexpr std::array<std::string_view, 3> kSkillNames{"Reaction", "Speed", "Attention"};
inline constexpr int kRegimesPerSkill = 6;

struct RegimeName {
  std::size_t skill = 0;
  int number = 1;
};

// Null for a screen that is no regime.
std::optional<RegimeName> ParseRegime(std::string_view screen);
std::string RegimeScreen(std::size_t skill, int number);
