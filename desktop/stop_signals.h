#pragma once

#include <chrono>

// SIGTERM and SIGINT end the game as closing its window does, within a frame: a frame that is
// paced to last long (a script's `pace on` with a large dt) wakes at once.
namespace stop_signals {

// Takes over SIGTERM and SIGINT; call it before SDL starts, which then leaves them alone.
void Install();
// Whether one of them has come.
bool Received();
// Sleeps for `seconds` from `from`, or until one of them comes; any number of seconds will do.
void SleepFor(std::chrono::steady_clock::time_point from, double seconds);

}  // namespace stop_signals
