/*
 * Turns a training's points into stored experience. FinishTraining goes through AwardExperience to
 * ExperienceFor, which reads the factor from the store at that moment. UseUpMultiplier stands
 * apart from that path: run before the award, it would take the multiplier out of the factor.
 */
#include "progress/experience.h"

#include "engine/engine.h"
#include "numbers/numbers.h"
#include "progress/saved_keys.h"
#include "progress/stored_values.h"
#include "storage/history.h"
#include "storage/store.h"

std::int32_t ExperienceFactor(const Store& store) {
  const std::int32_t achievement = ReadCount(store, keys::kExpBoostAchiev);
  return SaturatingAdd(achievement, ReadCount(store, keys::kExpBoostMult));
}

std::int32_t FactorWithMultiplier(const Store& store) {
  return SaturatingAdd(ReadCount(store, keys::kExpBoostAchiev), kMultiplierBoost);
}

std::int32_t ExperienceFor(const Store& store, std::int32_t points) {
  // With a stored 3 and 2 the factor is 5, so 20 points give 100.
  return SaturatingMultiply(points, ExperienceFactor(store));
}

std::int32_t AwardExperience(Store& store, std::string_view experience_key, std::int32_t points) {
  const std::int32_t added = ExperienceFor(store, points);
  AddToCount(store, experience_key, added);
  return added;
}

void UseUpMultiplier(Store& store) {
  // Both keys go back to their first-run values together.
  store.SetString(keys::kExpBoostAct, "no");
  store.SetInt(keys::kExpBoostMult, 0);
}

std::int32_t FinishTraining(Engine& engine, std::string_view experience_key, float result,
                            std::int32_t points) {
  const std::int32_t added = AwardExperience(engine.store(), experience_key, points);
  engine.history().Append(engine.screen_name(), result, points, added);
  return added;
}
