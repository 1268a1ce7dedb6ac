#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

class Store;

// Saved values as the game reads them: whatever a damaged or edited store holds, a level reads
// as 1 to 20, a count (experience, trainings, boosters, records of points) as 0 or more, and a
// time record only as a finite time of 0 or more.
std::int32_t ReadLevel(const Store& store, std::string_view key);
std::int32_t ReadCount(const Store& store, std::string_view key);
// Nullopt when there is no record: the key is missing, holds no time, or a time that is not
// finite or is negative.
std::optional<float> ReadTimeRecord(const Store& store, std::string_view key);

// Adds to a count, stopping at the largest value instead of overflowing.
void AddToCount(Store& store, std::string_view key, std::int32_t amount);
