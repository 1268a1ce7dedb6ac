#include "progress/levels.h"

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

void LevelUpPass(Store& store, std::string_view level_key, std::string_view experience_key) {
  std::int32_t level = ReadLevel(store, level_key);
  std::int32_t experience = ReadCount(store, experience_key);
  WriteIfOutOfRange(store, level_key, level);
  WriteIfOutOfRange(store, experience_key, experience);
  if (level >= kLastLevel) return;
  // The level only rises, from 1 at the least, so the pass ends after at most 20 steps.
  while (level <= kLastLevel && experience >= NeededPoints(level)) {
    experience -= NeededPoints(level);
    ++level;
    store.SetInt(experience_key, experience);
    store.SetInt(level_key, level);
  }
  if (level > kLastLevel) store.SetInt(level_key, kLastLevel);
}
