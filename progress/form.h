#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "storage/history.h"

// The player's form in a regime: the median of its last 10 results as a share of the best of all
// its results, from 0 to 1 (for times the best over the median, for points the median over the
// best). None without results, or where that share means nothing: a time of 0 or less, a best
// of 0 points or less.
std::optional<double> RegimeForm(std::string_view screen, const History::Rows& rows);

// A skill's form: the mean of the forms of its regimes that have one; none when none has.
std::optional<double> SkillForm(const History& history, std::size_t skill);

// A form as it is shown and told: a whole percentage, ties to even.
std::int32_t FormPercent(double form);
