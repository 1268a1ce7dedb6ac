/*
 * Decides whether a regime is offered: one not marked special passes at once, a special one needs
 * its skill's level or the stored pass, and a screen that names no regime is refused.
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

bool RegimeOffered(const Store& store, const Regime& regime) {
  return !regime.special || SpecialRegimesOffered(store, kSkills[regime.skill].level);
}

bool RegimeOffered(const Store& store, std::string_view screen) {
  const Regime* regime = FindRegime(screen);
  return regime && RegimeOffered(store, *regime);
}
