#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "progress/regimes.h"

class Store;

// A regime's records are named by its row in progress/regimes.h (record_key, second_key).

// The stored record, or nullopt while there is none: a missing or unreadable key, the
// first-run value of a time record, or no points yet.
std::optional<float> ReadRecord(const Store& store, std::string_view key, RecordKind kind);
// A points record as stored, for printing: a float holds whole numbers exactly only up to 2^24.
std::optional<std::int32_t> ReadPointsRecord(const Store& store, std::string_view key);

// Whether the record after a training beats the one before it; an equal one does not.
bool RecordImproved(RecordKind kind, std::optional<float> before, std::optional<float> after);

// A record's number as our texts print it (the chooser's cards, the progress board, a shared
// picture), without a unit: reaction times to 4 places as the result panel prints them,
// attention times to the millisecond, points whole (beyond what a count holds they stop at its
// largest or smallest).
std::string RecordNumberText(RecordKind kind, float value);
// Times as the labels print them: reaction times to 4 places, the others to whole seconds,
// ties to even.
std::string ReactionTimeText(float seconds);
std::string WholeSecondsText(float seconds);
