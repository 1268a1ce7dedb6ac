/*
 * Groups the names of the keys under which each skill's level, experience and games are saved.
 */
#pragma once

#include <array>
#include <string_view>

#include "progress/saved_keys.h"

// A skill's three saved keys.
struct Skill {
  std::string_view level;
  std::string_view experience;
  std::string_view games;
};

inline constexpr Skill kReaction{keys::kReactLevel, keys::kReactExp, keys::kReactGames};
inline constexpr Skill kSpeed{keys::kSpeedLevel, keys::kSpeedExp, keys::kSpeedGames};
inline constexpr Skill kAttention{keys::kAttentionLevel, keys::kAttentionExp,
                                  keys::kAttentionGames};
// Must keep the order of kSkillNames: RegimeOffered indexes this with the skill ParseRegime found
// there.
inline constexpr std::array<Skill, 3> kSkills{kReaction, kSpeed, kAttention};
