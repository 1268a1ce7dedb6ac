#pragma once

#include <cstdint>
#include <string>

class Store;

// The words that answer a press, in the player's language.

// Seconds added to a result: "+2 с" / "+2 s".
std::string PenaltySecondsText(const Store& store, float seconds);
// Points won or lost: "+1", "−3" (with a true minus sign).
std::string PointsText(std::int32_t points);
// A press that came before the signal: "Рано!" / "Too early!".
std::string TooEarlyText(const Store& store);
// A press on another ball than the one that signals: "Не тот" / "Not this one".
std::string WrongBallText(const Store& store);
