#include "progress/experience.h"

#include "platform/store.h"
#include "progress/saved_keys.h"

std::int32_t ExperienceFactor(const Store& store) {
  const std::int32_t achievement = store.GetInt(keys::kExpBoostAchiev);
  return achievement + store.GetInt(keys::kExpBoostMult);
}

std::int32_t AwardExperience(Store& store, std::string_view experience_key, std::int32_t points) {
  const std::int32_t experience = store.GetInt(experience_key);
  const std::int32_t added = points * ExperienceFactor(store);
  store.SetInt(experience_key, experience + added);
  return added;
}

void UseUpMultiplier(Store& store) {
  store.SetString(keys::kExpBoostAct, "no");
  store.SetInt(keys::kExpBoostMult, 0);
}
