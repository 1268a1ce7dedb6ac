#include "speed/speed_result.h"

#include "engine/object.h"
#include "numbers/numbers.h"
#include "progress/experience.h"
#include "progress/stored_values.h"
#include "storage/store.h"

std::int32_t KeepBestPoints(Store& store, std::string_view record_key, std::int32_t points,
                            bool* beaten) {
  // Higher is better; an equal total is written again, but beats nothing.
  const std::int32_t record = ReadCount(store, record_key);
  if (record > points) return record;
  if (beaten && points > record) *beaten = true;
  store.SetInt(record_key, points);
  return points;
}

void ShowSpeedResult(Store& store, const SpeedResultLabels& labels, std::int32_t points,
                     std::int32_t best, std::int32_t speed_points) {
  SetText(labels.points, FormatNumber(points));
  SetText(labels.best, FormatNumber(best));
  // The multiplier is used up only afterwards, so this is the experience just added.
  SetText(labels.experience, FormatNumber(ExperienceFor(store, speed_points)));
  UseUpMultiplier(store);
}
