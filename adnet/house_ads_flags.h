#pragma once

#include <string>
#include <string_view>

#include "adnet/house_ads.h"

// The house-ads settings on a front end's command line (the window build's), so that every
// ad path can be played by hand.
inline constexpr std::string_view kHouseAdsFlagsUsage =
    "  --ads-fill yes|no        whether ad loads are filled (default yes)\n"
    "  --ads-fail-show          the first ad show fails\n"
    "  --ads-delay SECONDS      real time before an ad load answers (default 1, at most 3600)\n"
    "  --ads-countdown SECONDS  how long a rewarded video runs before it counts as watched\n"
    "                           (default 5, at most 3600)\n";

enum class AdsFlag { kNotAdsFlag, kRead, kBad };

// Reads the house-ads flag at argv[*at], with its value, into `settings`:
// - kRead: read; *at is left on the last argument read, so a loop's ++ goes on after it;
// - kBad: a house-ads flag with a missing or malformed value; `error` says which and why;
// - kNotAdsFlag: some other argument; nothing changes.
AdsFlag ReadHouseAdsFlag(int argc, const char* const* argv, int* at, HouseAds::Settings* settings,
                         std::string* error);
