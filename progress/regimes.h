#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

// The regimes of the game, one row each: everything that lists, opens, records or names a
// regime reads this table. A new regime is a row here (its texts are keyed by the row: its
// skill and number), its own rule, and its screen, which registers itself and its card's
// pictogram under the row (screens/regime_screens.h).

// The skills in the order every table counts them: reaction, speed, attention (progress/
// skills.h holds their saved keys in the same order), and each one's index among them.
inline constexpr std::array<std::string_view, 3> kSkillNames{"Reaction", "Speed", "Attention"};
inline constexpr std::size_t kReactionSkill = 0;
inline constexpr std::size_t kSpeedSkill = 1;
inline constexpr std::size_t kAttentionSkill = 2;

// How a regime's record is kept and read: reaction times (seconds, 4 places, lower is
// better), attention times (whole seconds, lower is better) or speed points (higher is
// better).
enum class RecordKind { kReactionTime, kAttentionTime, kPoints };

struct Regime {
  std::size_t skill;        // kSkillNames' index
  int number;               // among its skill's regimes, from 1
  std::string_view screen;  // the screen it is played on
  // Offered from its skill's kSpecialRegimesLevel, or for every skill while an open-all pass
  // runs (progress/special_regimes.h); the others are always offered.
  bool special;
  RecordKind record;
  std::string_view record_key;  // the record a card shows: for reaction, the best average
  std::string_view second_key;  // reaction's best single time; empty for the others

  bool LowerIsBetter() const { return record != RecordKind::kPoints; }
};

// Every regime, skill by skill, each skill's by number.
std::span<const Regime> Regimes();
// One skill's regimes, by number (empty for a skill out of range).
std::span<const Regime> RegimesOf(std::size_t skill);
// The regime played on this screen; null for a screen that is no regime.
const Regime* FindRegime(std::string_view screen);
