#pragma once

#include <cstdint>
#include <string_view>

class Object;
class Store;

// The record of a speed regime after a training: higher is better, so the stored record is
// shown when it is above the total; otherwise the total is written, an equal one again, and
// shown.
std::int32_t KeepBestPoints(Store& store, std::string_view record_key, std::int32_t points,
                            bool* beaten = nullptr);

// A speed regime's result panel: the total, the record after this training and the experience
// just awarded; then the one-time multiplier is used up, running or not.
struct SpeedResultLabels {
  Object* points = nullptr;
  Object* best = nullptr;
  Object* experience = nullptr;
};
void ShowSpeedResult(Store& store, const SpeedResultLabels& labels, std::int32_t points,
                     std::int32_t best, std::int32_t speed_points);
