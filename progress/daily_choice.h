#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// How the day's set picks one regime of a skill: from what the player's results said before
// that day, never from the game's random source.
//
// - A regime slips when its last 10 results fall behind the 10 before them: its slip is how far,
//   as a share of the mean of those 10 (0.1: a tenth slower, or a tenth fewer points). Under 20
//   results, or when the 10 before average 0 or less, it has none.
// - When a candidate slips, the one that slips most is chosen. Otherwise the one not played for
//   longest: the earliest last day played, a regime never played before all, and among those
//   never played the lowest number first, so that a new player starts each skill at its first.
// - Other equal candidates are told apart by a hash of the day's date and the regime's screen,
//   the smaller first, so that the set is the same all day and on every device with that
//   history.

// What the choice knows of one candidate regime.
struct RegimeStanding {
  std::string_view screen;
  std::optional<double> slip;            // above 0 when there is one
  std::optional<std::int64_t> last_day;  // the local day of its latest result; none: never
  int number = 0;                        // its number among its skill's regimes
};

// Why a regime was chosen, as its card says: it slips, it was not played for longest, or it was
// never played.
enum class ChoiceReason { kSlipping, kNotPlayedLately, kNew };
ChoiceReason ReasonOf(const RegimeStanding& chosen);

// The 32-bit FNV-1a hash of "YYYY-MM-DD SCREEN" (the day's date).
std::uint32_t TieBreak(std::int64_t day, std::string_view screen);

// The slip of these results, oldest first (only the last 20 count).
std::optional<double> SlipOf(std::span<const float> results, bool lower_is_better);

// The chosen regime's screen among `candidates` (which must not be empty) for `day`.
std::string_view ChooseForDay(std::span<const RegimeStanding> candidates, std::int64_t day);
