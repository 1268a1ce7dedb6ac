/*
 * Turns one command-line flag, with its value if it takes one, into a HouseAds setting. A setting
 * is written only after its value has been checked, so a kBad result leaves the settings as they
 * were and fills in `error` instead.
 */
#include "adnet/house_ads_flags.h"

#include <optional>

#include "numbers/numbers.h"

namespace {

// Longer waits are mistakes, and the ad card counts its seconds in a 32-bit integer.
constexpr float kMostSeconds = 3600.0f;

// A negative number gives the same empty result as text that is not a number, so both get the same
// message.
std::optional<float> Seconds(std::string_view text) {
  const std::optional<float> value = ParseFloat(text);
  if (!value || *value < 0.0f) return std::nullopt;
  return value;
}

}  // namespace

AdsFlag ReadHouseAdsFlag(int argc, const char* const* argv, int* at, HouseAds::Settings* settings,
                         std::string* error) {
  const std::string_view flag = argv[*at];
  if (flag == "--ads-fail-show") {
    settings->fail_next_show = true;
    return AdsFlag::kRead;
  }
  // Foreign arguments leave before the check for a value; otherwise an unrelated last argument
  // would be reported as lacking one.
  if (flag != "--ads-fill" && flag != "--ads-delay" && flag != "--ads-countdown") {
    return AdsFlag::kNotAdsFlag;
  }
  if (*at + 1 >= argc) {
    *error = std::string(flag) + " needs a value";
    return AdsFlag::kBad;
  }
  const std::string_view value = argv[*at + 1];
  if (flag == "--ads-fill") {
    if (value != "yes" && value != "no") {
      *error = "--ads-fill takes yes or no, not " + std::string(value);
      return AdsFlag::kBad;
    }
    settings->fill = value == "yes";
  } else {
    const std::optional<float> seconds = Seconds(value);
    if (!seconds) {
      *error = std::string(flag) + " takes a number of seconds, not " + std::string(value);
      return AdsFlag::kBad;
    }
    if (*seconds > kMostSeconds) {
      *error = std::string(flag) + " takes at most " + FormatNumber(kMostSeconds) +
               " seconds, not " + std::string(value);
      return AdsFlag::kBad;
    }
    (flag == "--ads-delay" ? settings->load_delay : settings->countdown) = *seconds;
  }
  // Steps onto the value: with the flag at 3 and its value at 4, *at becomes 4 and the caller's ++
  // goes on to 5.
  ++*at;
  return AdsFlag::kRead;
}
