#include "progress/special_regimes.h"

#include "progress/regimes.h"
#include "progress/saved_keys.h"
#include "progress/skills.h"
#include "progress/stored_values.h"
#include "storage/store.h"

namespace {

// The last level at which a skill's special regimes stay closed without a pass.
constexpr std::int32_t kLastClosedLevel = 14;

}  // namespace

bool SpecialRegimesOffered(const Store& store, std::string_view level_key) {
  return ReadLevel(store, level_key) > kLastClosedLevel ||
         store.GetString(keys::kAllBoostAct) == "yes";
}

bool RegimeOffered(const Store& store, std::string_view screen) {
  const std::optional<RegimeName> regime = ParseRegime(screen);
  if (!regime) return false;
  return regime->number < kFirstSpecialRegime ||
         SpecialRegimesOffered(store, kSkills[regime->skill].level);
}
