// The window build's house-ads flags: each sets its setting, a bad value says why, and other
// arguments are left to the front end.

#include "adnet/house_ads_flags.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Read {
  AdsFlag result;
  int at;  // where the reader left the index
  HouseAds::Settings settings;
  std::string error;
};

// Runs the reader once on fresh default settings. The index goes in through read.at, so the caller
// can see whether the reader moved it.
Read ReadAt(std::vector<const char*> args, int at) {
  Read read{AdsFlag::kNotAdsFlag, at, {}, {}};
  read.result = ReadHouseAdsFlag(static_cast<int>(args.size()), args.data(), &read.at,
                                 &read.settings, &read.error);
  return read;
}

TEST(HouseAdsFlags, EachFlagSetsItsSetting) {
  const HouseAds::Settings defaults;
  Read read = ReadAt({"sharik", "--ads-fill", "no", "--dev"}, 1);
  EXPECT_EQ(read.result, AdsFlag::kRead);
  // The index is left on the last argument taken, here the "no" at 2, so a loop that then adds one
  // goes on at "--dev".
  EXPECT_EQ(read.at, 2);
  EXPECT_FALSE(read.settings.fill);

  read = ReadAt({"sharik", "--ads-fill", "yes"}, 1);
  EXPECT_TRUE(read.settings.fill);

  read = ReadAt({"sharik", "--ads-fail-show", "--dev"}, 1);
  EXPECT_EQ(read.result, AdsFlag::kRead);
  // This flag has no value, so the index stays on it and "--dev" is not swallowed.
  EXPECT_EQ(read.at, 1);
  EXPECT_TRUE(read.settings.fail_next_show);

  read = ReadAt({"sharik", "--ads-delay", "0.25"}, 1);
  EXPECT_EQ(read.at, 2);
  EXPECT_FLOAT_EQ(read.settings.load_delay, 0.25f);
  // Each of the two durations is checked against its default while the other is set, which would
  // catch a flag writing to the wrong field.
  EXPECT_FLOAT_EQ(read.settings.countdown, defaults.countdown);

  // Zero is a valid duration; the negative one in the next test is not.
  read = ReadAt({"sharik", "--ads-countdown", "0"}, 1);
  EXPECT_FLOAT_EQ(read.settings.countdown, 0.0f);
  EXPECT_FLOAT_EQ(read.settings.load_delay, defaults.load_delay);
  EXPECT_TRUE(read.error.empty());
}

TEST(HouseAdsFlags, BadValuesSayWhyAndOtherArgumentsAreNotTaken) {
  struct Case {
    std::vector<const char*> args;
    AdsFlag result;
    const char* error;
  };
  // "2s" starts with a good number, so it shows that the whole text has to be one, and "inf" that
  // it has to be finite. "--ads" is only the beginning of the real flags and must not match them.
  const Case cases[] = {
      {{"sharik", "--ads-fill"}, AdsFlag::kBad, "--ads-fill needs a value"},
      {{"sharik", "--ads-fill", "maybe"}, AdsFlag::kBad, "--ads-fill takes yes or no, not maybe"},
      {{"sharik", "--ads-delay", "-1"},
       AdsFlag::kBad,
       "--ads-delay takes a number of seconds, not -1"},
      {{"sharik", "--ads-delay", "2s"},
       AdsFlag::kBad,
       "--ads-delay takes a number of seconds, not 2s"},
      {{"sharik", "--ads-countdown", "inf"},
       AdsFlag::kBad,
       "--ads-countdown takes a number of seconds, not inf"},
      {{"sharik", "--ads-countdown"}, AdsFlag::kBad, "--ads-countdown needs a value"},
      {{"sharik", "--dev"}, AdsFlag::kNotAdsFlag, ""},
      {{"sharik", "--ads"}, AdsFlag::kNotAdsFlag, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    const Read read = ReadAt(c.args, 1);
    EXPECT_EQ(read.result, c.result);
    EXPECT_EQ(read.error, c.error);
    // The index stays on the flag for a refused value as well as for an argument that is not an
    // ads flag.
    EXPECT_EQ(read.at, 1);
    const HouseAds::Settings defaults;
    // A refused value must leave the settings as they were, with nothing half applied.
    EXPECT_EQ(read.settings.fill, defaults.fill);
    EXPECT_EQ(read.settings.load_delay, defaults.load_delay);
  }
}

}  // namespace

namespace {

TEST(HouseAdsFlags, SecondsHaveAnUpperBound) {
  struct Case {
    const char* flag;
    const char* value;
    const char* error;  // empty: taken
  };
  // The bound is inclusive: 3600 is taken and 3600.5 is not. 1e30 still fits a float, so it is
  // refused for its size, with another message than "inf" gets.
  const Case cases[] = {
      {"--ads-countdown", "3600", ""},
      {"--ads-delay", "3600", ""},
      {"--ads-countdown", "1e30", "--ads-countdown takes at most 3600 seconds, not 1e30"},
      {"--ads-countdown", "3600.5", "--ads-countdown takes at most 3600 seconds, not 3600.5"},
      {"--ads-delay", "86400", "--ads-delay takes at most 3600 seconds, not 86400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.flag) + " " + c.value);
    const Read read = ReadAt({"sharik", c.flag, c.value}, 1);
    EXPECT_EQ(read.error, c.error);
    // An empty `error` in the case stands for success, so the expected result is derived from it.
    EXPECT_EQ(read.result, *c.error ? AdsFlag::kBad : AdsFlag::kRead);
  }
}

}  // namespace
