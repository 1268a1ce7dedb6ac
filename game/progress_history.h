#pragma once

// The progress document's training history, [{"screen": "Speed_1", "time": 1766530000,
// "result": 24.0, "points": 20, "experience": 20}, ...]: every row, by screen and then oldest
// first. One schema of a row, its fields with their checks, serves the reader and the writer.

#include <cstddef>
#include <string>
#include <vector>

#include "game/progress_json.h"
#include "storage/history.h"

// Reads the part's rows into `rows`; false, with `error`, at the first row that the game
// cannot take: one of unknown or missing fields, of a field of the wrong kind, or of a screen
// not among `screens`.
bool ReadHistory(const Json& part, const Screens& screens, std::vector<HistoryRow>* rows,
                 std::string* error);

// The part for the history's rows. A row that the game could not read back (of a screen not
// among `screens`, or whose result is not finite) is left out and counted in `left_out`.
Json WriteHistory(const History& history, const Screens& screens, std::size_t* left_out);
