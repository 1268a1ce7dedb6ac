#include "progress/levels.h"

#include "platform/store.h"

std::int32_t NeededPoints(std::int32_t level) {
  if (level < 0 || level >= static_cast<std::int32_t>(kNeededPoints.size())) return 0;
  return kNeededPoints[static_cast<std::size_t>(level)];
}

void LevelUpPass(Store& store, std::string_view level_key, std::string_view experience_key) {
  std::int32_t level = store.GetInt(level_key);
  if (level >= kLastLevel) return;
  std::int32_t experience = store.GetInt(experience_key);
  // A level below 1 is never stored by the game; it costs nothing, like entry 0.
  while (level <= kLastLevel && experience >= NeededPoints(level)) {
    experience -= NeededPoints(level);
    ++level;
    store.SetInt(experience_key, experience);
    store.SetInt(level_key, level);
  }
  if (level > kLastLevel) store.SetInt(level_key, kLastLevel);
}
