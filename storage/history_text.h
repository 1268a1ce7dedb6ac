#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "storage/history.h"

// The history as the browser's storage keeps it, one entry for every row: a line a row,
// "SCREEN TIME RESULT POINTS EXPERIENCE" ("Speed_1 1766530000 24 20 20").
std::string EncodeHistoryText(const std::vector<HistoryRow>& rows);
// The rows of a stored text, in its order; a line that is no row of ours is left out and
// counted in `left_out`.
std::vector<HistoryRow> DecodeHistoryText(std::string_view text, int* left_out);
