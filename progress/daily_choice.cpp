#include "progress/daily_choice.h"

#include "progress/local_days.h"
#include "progress/progress_chart.h"

namespace {

constexpr std::uint32_t kFnvBasis = 2166136261u;

std::uint32_t Fnv1a(std::uint32_t hash, std::string_view bytes) {
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

// The hash of the day's date and a blank, which each screen's name goes on from.
std::uint32_t DayHash(std::int64_t day) { return Fnv1a(kFnvBasis, DateText(day) + " "); }

// Whether `a` goes before `b`: it slips more, or neither slips and it was played longer ago;
// of two never played, the lower number.
bool Before(const RegimeStanding& a, const RegimeStanding& b) {
  if (a.slip || b.slip) return a.slip.value_or(0.0) > b.slip.value_or(0.0);
  if (!a.last_day && !b.last_day) return a.number < b.number;
  if (!a.last_day || !b.last_day) return !a.last_day;
  return *a.last_day < *b.last_day;
}

}  // namespace

std::uint32_t TieBreak(std::int64_t day, std::string_view screen) {
  return Fnv1a(DayHash(day), screen);
}

ChoiceReason ReasonOf(const RegimeStanding& chosen) {
  if (chosen.slip) return ChoiceReason::kSlipping;
  return chosen.last_day ? ChoiceReason::kNotPlayedLately : ChoiceReason::kNew;
}

std::optional<double> SlipOf(std::span<const float> results, bool lower_is_better) {
  const std::optional<TrendMeans> means = TrendMeansOf(results);
  if (!means || !(means->before > 0.0)) return std::nullopt;
  // For times, a mean of 20 followed by 23 gives (23 - 20) / 20 = 0.15.
  const double slip =
      (lower_is_better ? means->last - means->before : means->before - means->last) / means->before;
  if (!(slip > 0.0)) return std::nullopt;
  return slip;
}

std::string_view ChooseForDay(std::span<const RegimeStanding> candidates, std::int64_t day) {
  const std::uint32_t day_hash = DayHash(day);
  const RegimeStanding* chosen = &candidates.front();
  std::uint32_t chosen_hash = Fnv1a(day_hash, chosen->screen);
  for (const RegimeStanding& candidate : candidates.subspan(1)) {
    // Needed before the hash test, or a smaller hash could displace a better candidate.
    if (Before(*chosen, candidate)) continue;
    const std::uint32_t hash = Fnv1a(day_hash, candidate.screen);
    if (Before(candidate, *chosen) || hash < chosen_hash) {
      chosen = &candidate;
      chosen_hash = hash;
    }
  }
  return chosen->screen;
}
