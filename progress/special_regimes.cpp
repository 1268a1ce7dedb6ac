/*
 * Decides from the stored level and pass whether a regime is offered.
 */
#include "progress/special_regimes.h"

#include "progress/regimes.h"
#include "progress/saved_keys.h"
#include "progress/skills.h"
#include "progress/stored_values.h"
#include "storage/store.h"

bool SpecialRegimesOffered(const Store& store, std::string_view level_key) {
  return ReadLevel(store, level_key) >= kSpecialRegimesLevel ||
         store.GetString(keys::kAllBoostAct) == "yes";
}

bool RegimeOffered(const Store& store, std::string_view screen) {
  const std::optional<RegimeName> regime = ParseRegime(screen);
  if (!regime) return false;
  // Regimes 1 to 4 pass without reading the store; for 5 and 6 the skill's index picks its level
  // key.
  return regime->number < kFirstSpecialRegime ||
         SpecialRegimesOffered(store, kSkills[regime->skill].level);
}
