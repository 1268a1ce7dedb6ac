#include "progress/levels.h"

#include <algorithm>

#include "progress/stored_values.h"
#include "storage/store.h"

std::int32_t NeededPoints(std::int32_t level) {
  if (level < 0 || level >= static_cast<std::int32_t>(kNeededPoints.size())) return 0;
  return kNeededPoints[static_cast<std::size_t>(level)];
}

namespace {

// A stored integer outside its range is written back once in range.
void WriteIfOutOfRange(Store& store, std::string_view key, std::int32_t in_range) {
  const Store::Value* kept = store.Find(key);
  const auto* number = kept ? std::get_if<std::int32_t>(kept) : nullptr;
  if (number && *number != in_range) store.SetInt(key, in_range);
}

}  // namespace

LevelAndExperience LevelsPaid(LevelAndExperience from) {
  LevelAndExperience to = from;
  if (to.level >= kLastLevel) return to;
  // The level only rises, from 1 at the least, so this ends after at most 20 steps.
  while (to.level <= kLastLevel && to.experience >= NeededPoints(to.level)) {
    to.experience -= NeededPoints(to.level);
    ++to.level;
  }
  to.level = std::min(to.level, kLastLevel);
  return to;
}

LevelRise LevelUpPass(Store& store, std::string_view level_key, std::string_view experience_key) {
  const LevelAndExperience stored{ReadLevel(store, level_key), ReadCount(store, experience_key)};
  WriteIfOutOfRange(store, level_key, stored.level);
  WriteIfOutOfRange(store, experience_key, stored.experience);
  // Kept in locals and written back once: the stored results of a pass that writes at every
  // step.
  const LevelAndExperience paid = LevelsPaid(stored);
  if (paid.experience != stored.experience) store.SetInt(experience_key, paid.experience);
  if (paid.level != stored.level) store.SetInt(level_key, paid.level);
  return {stored.level, paid.level};
}
