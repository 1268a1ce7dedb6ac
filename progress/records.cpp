/*
 * Finds the saved key and the kind of number that belong to a regime's screen, reads such a
 * record, compares two of them and prints one. The kind from FindRegimeRecord steers the other
 * functions. ReadRecord turns the values that stand for no record into nullopt, so that
 * RecordImproved need not know them.
 */
#include "progress/records.h"

#include <algorithm>
#include <array>

#include "numbers/numbers.h"
#include "progress/saved_keys.h"
#include "progress/stored_values.h"

namespace {

using enum RecordKind;
using namespace keys;

// Only the reaction rows fill second_key. FindRegimeRecord hands out pointers into this table,
// which lasts as long as the program.
constexpr std::array<RegimeRecord, 18> kRecords{{
    {"Reaction_1", kR1BestAve, kReactionTime, kR1Best},
    {"Reaction_2", kR2BestAve, kReactionTime, kR2Best},
    {"Reaction_3", kR3BestAve, kReactionTime, kR3Best},
    {"Reaction_4", kR4BestAve, kReactionTime, kR4Best},
    {"Reaction_5", kR5BestAve, kReactionTime, kR5Best},
    {"Reaction_6", kR6BestAve, kReactionTime, kR6Best},
    {"Speed_1", kSpeed1Best, kPoints},
    {"Speed_2", kSpeed2Best, kPoints},
    {"Speed_3", kSpeed3Best, kPoints},
    {"Speed_4", kSpeed4Best, kPoints},
    {"Speed_5", kSpeed5Best, kPoints},
    {"Speed_6", kSpeed6Best, kPoints},
    {"Attention_1", kAttention1Best, kAttentionTime},
    {"Attention_2", kAttention2Best, kAttentionTime},
    {"Attention_3", kAttention3Best, kAttentionTime},
    {"Attention_4", kAttention4Best, kAttentionTime},
    {"Attention_5", kAttention5Best, kAttentionTime},
    {"Attention_6", kAttention6Best, kAttentionTime},
}};

}  // namespace

const RegimeRecord* FindRegimeRecord(std::string_view screen) {
  for (const RegimeRecord& record : kRecords) {
    if (record.screen == screen) return &record;
  }
  return nullptr;
}

std::optional<float> ReadRecord(const Store& store, std::string_view key, RecordKind kind) {
  if (kind == kPoints) {
    const std::optional<std::int32_t> points = ReadPointsRecord(store, key);
    return points ? std::optional<float>(static_cast<float>(*points)) : std::nullopt;
  }
  const std::optional<float> time = ReadTimeRecord(store, key);
  // The exact comparison works because 2610 has an exact float form.
  if (!time || *time == kNoTimeRecord) return std::nullopt;
  return time;
}

std::optional<std::int32_t> ReadPointsRecord(const Store& store, std::string_view key) {
  const std::int32_t points = ReadCount(store, key);
  // Zero is the first-run value of the catalogued points keys, so it means no record; negative
  // counts are treated alike.
  if (points <= 0) return std::nullopt;
  return points;
}

bool RecordImproved(RecordKind kind, std::optional<float> before, std::optional<float> after) {
  // This test comes first: with no record after the training nothing has improved, even if there
  // was none before.
  if (!after) return false;
  if (!before) return true;
  return kind == kPoints ? *after > *before : *after < *before;
}

std::string RecordNumberText(RecordKind kind, float value) {
  switch (kind) {
    case kReactionTime:
      return ReactionTimeText(value);
    case kAttentionTime:
      return WholeSecondsText(value);
    case kPoints:
      break;
  }
  // 2^31 is no count; the largest float below it is.
  constexpr float kLargest = 2147483520.0f;
  constexpr float kSmallest = -2147483648.0f;
  // Clamped before the cast, since converting a float beyond the integer's range is undefined: 3e9
  // prints as 2147483520. The cast drops a fraction.
  return FormatNumber(static_cast<std::int32_t>(std::clamp(value, kSmallest, kLargest)));
}

std::string ReactionTimeText(float seconds) { return FormatNumber(RoundToPlaces(seconds, 4)); }

std::string WholeSecondsText(float seconds) { return FormatNumber(RoundToWhole(seconds)); }
