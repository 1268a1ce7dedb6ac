/*
 * Seeded draws whose results can be scripted ahead. A draw first takes the oldest value queued
 * under exactly its own pair of bounds. Only when there is none does it advance the generator's
 * state, so a queued result leaves the later random sequence unshifted.
 */
#include "engine/random.h"

#include <algorithm>

Random::Random(std::uint64_t seed) : state_(seed) {}

// splitmix64: small, fast, and the same sequence on every platform and standard library.
std::uint64_t Random::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

int Random::Int(int from, int to_exclusive) {
  auto queued = queued_ints_.find({from, to_exclusive});
  if (queued != queued_ints_.end() && !queued->second.empty()) {
    const int value = queued->second.front();
    queued->second.pop_front();
    return value;
  }
  // Checked before the modulo, which would otherwise divide by zero when the bounds are equal.
  if (to_exclusive <= from) return from;
  // Widened first, since the difference can overflow an int: from -2147483648 to 2147483647 the
  // span is 4294967295.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(to_exclusive) - from);
  return static_cast<int>(from + static_cast<std::int64_t>(Next() % span));
}

float Random::Float(float from, float to_inclusive) {
  auto queued = queued_floats_.find({from, to_inclusive});
  if (queued != queued_floats_.end() && !queued->second.empty()) {
    const float value = queued->second.front();
    queued->second.pop_front();
    return value;
  }
  // 24 random bits on [0, 1], both ends included.
  const float unit = static_cast<float>(Next() >> 40) / 16777215.0f;
  // From 5 to 1, a unit of 0.25 gives 4; the clamp catches rounding past a bound and needs its
  // limits in order.
  const float value = from + (to_inclusive - from) * unit;
  return std::clamp(value, std::min(from, to_inclusive), std::max(from, to_inclusive));
}

void Random::QueueInt(int from, int to_exclusive, int value) {
  queued_ints_[{from, to_exclusive}].push_back(value);
}

void Random::QueueFloat(float from, float to_inclusive, float value) {
  queued_floats_[{from, to_inclusive}].push_back(value);
}
