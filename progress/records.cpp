#include "progress/records.h"

#include <algorithm>

#include "numbers/numbers.h"
#include "progress/saved_keys.h"
#include "progress/stored_values.h"

using enum RecordKind;

std::optional<float> ReadRecord(const Store& store, std::string_view key, RecordKind kind) {
  if (kind == kPoints) {
    const std::optional<std::int32_t> points = ReadPointsRecord(store, key);
    return points ? std::optional<float>(static_cast<float>(*points)) : std::nullopt;
  }
  const std::optional<float> time = ReadTimeRecord(store, key);
  // The first-run value has to be filtered out here, or it would be compared and shown as a real
  // time.
  if (!time || *time == kNoTimeRecord) return std::nullopt;
  return time;
}

std::optional<std::int32_t> ReadPointsRecord(const Store& store, std::string_view key) {
  const std::int32_t points = ReadCount(store, key);
  if (points <= 0) return std::nullopt;
  return points;
}

bool RecordImproved(RecordKind kind, std::optional<float> before, std::optional<float> after) {
  // The order matters: no record afterwards is no improvement, even if there was none before
  // either.
  if (!after) return false;
  if (!before) return true;
  return kind == kPoints ? *after > *before : *after < *before;
}

std::string RecordNumberText(RecordKind kind, float value) {
  switch (kind) {
    case kReactionTime:
      return ReactionTimeText(value);
    case kAttentionTime:
      return FormatNumber(RoundToPlaces(value, 3));
    case kPoints:
      break;
  }
  // 2^31 is no count; the largest float below it is.
  constexpr float kLargest = 2147483520.0f;
  constexpr float kSmallest = -2147483648.0f;
  // Clamped before the cast, because converting a float outside the integer's range is undefined.
  // A value of 3000000000 becomes 2147483520.
  return FormatNumber(static_cast<std::int32_t>(std::clamp(value, kSmallest, kLargest)));
}

std::string ReactionTimeText(float seconds) { return FormatNumber(RoundToPlaces(seconds, 4)); }

std::string WholeSecondsText(float seconds) { return FormatNumber(RoundToWhole(seconds)); }
