/*
 * Repairs saved values as they are read and leaves the store alone, so a bad value stays there
 * until its key is written again.
 */
#include "progress/stored_values.h"

#include <algorithm>
#include <cmath>

#include "numbers/numbers.h"
#include "progress/levels.h"
#include "storage/store.h"

std::int32_t ReadLevel(const Store& store, std::string_view key) {
  return std::clamp(store.GetInt(key), std::int32_t{1}, kLastLevel);
}

std::int32_t ReadCount(const Store& store, std::string_view key) {
  return std::max(store.GetInt(key), std::int32_t{0});
}

std::optional<float> ReadTimeRecord(const Store& store, std::string_view key) {
  const Store::Value* kept = store.Find(key);
  const float* time = kept ? std::get_if<float>(kept) : nullptr;
  if (!time || !std::isfinite(*time) || *time < 0.0f) return std::nullopt;
  return *time;
}

void AddToCount(Store& store, std::string_view key, std::int32_t amount) {
  // The old count goes through ReadCount first, so a stored -5 plus 10 becomes 10, not 5.
  store.SetInt(key, SaturatingAdd(ReadCount(store, key), amount));
}
