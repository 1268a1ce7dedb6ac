/*
 * Lists the house-ads tunables for a front end and turns their values into the network's settings;
 * the list of rewarded placements has no tunable and keeps its default.
 */
#include "adnet/house_ads_tunables.h"

#include <array>

#include "adnet/house_ads.h"
#include "tunables/tunables.h"

namespace {

constexpr std::array kRows = {kAdsFill, kAdsFailShow, kAdsDelay, kAdsCountdown};

}  // namespace

std::span<const Tunable> HouseAdsTunables() { return kRows; }

HouseAds::Settings HouseAds::Settings::Tuned(const Tunables& tunables) {
  Settings settings;
  settings.fill = tunables.On(kAdsFill);
  settings.fail_next_show = tunables.On(kAdsFailShow);
  settings.load_delay = static_cast<float>(tunables.Seconds(kAdsDelay));
  settings.countdown = static_cast<float>(tunables.Seconds(kAdsCountdown));
  return settings;
}
