#pragma once

#include <span>

#include "tunables/tunable.h"

// How the house-ads network answers, as a front end sets it (--ads-fill no), so that every
// ad path can be played by hand. The network's settings start from these defaults
// (HouseAds::Settings::Tuned reads them).

// Longer waits are mistakes, and the ad card counts its seconds in a 32-bit integer.
inline constexpr double kMostAdSeconds = 3600.0;

inline constexpr Tunable kAdsFill{.name = "ads-fill",
                                  .type = TunableType::kYesNo,
                                  .help = "whether ad loads are filled",
                                  .fallback = 1.0};
inline constexpr Tunable kAdsFailShow{
    .name = "ads-fail-show", .type = TunableType::kSwitch, .help = "the first ad show fails"};
inline constexpr Tunable kAdsDelay{.name = "ads-delay",
                                   .type = TunableType::kSeconds,
                                   .help = "real time before an ad load answers",
                                   .fallback = 1.0,
                                   .most = kMostAdSeconds};
inline constexpr Tunable kAdsCountdown{
    .name = "ads-countdown",
    .type = TunableType::kSeconds,
    .help = "how long a rewarded video runs before it counts as watched",
    .fallback = 5.0,
    .most = kMostAdSeconds};

// The rows above, in the order --help lists them.
std::span<const Tunable> HouseAdsTunables();
