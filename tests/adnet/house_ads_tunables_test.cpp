// The house-ads network's tunables on a command line: each sets its setting, a bad value says
// why and changes nothing, and an argument that is none of them is not taken for one.

#include "adnet/house_ads_tunables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adnet/house_ads.h"
#include "tunables/tunables.h"

namespace {

struct Read {
  TunablesRead read;
  HouseAds::Settings settings;
};

Read ReadArgs(const std::vector<std::string>& args) {
  Tunables values;
  Read read;
  read.read = ReadTunables(HouseAdsTunables(), args, values);
  read.settings = HouseAds::Settings::Tuned(values);
  return read;
}

TEST(HouseAdsTunables, EachFlagSetsItsSetting) {
  const HouseAds::Settings defaults;
  // The argument after a value is not taken with it.
  Read read = ReadArgs({"--ads-fill", "no", "next"});
  EXPECT_EQ(read.read.error, "");
  EXPECT_EQ(read.read.operands, std::vector<std::string>{"next"});
  EXPECT_FALSE(read.settings.fill);

  read = ReadArgs({"--ads-fill", "yes"});
  EXPECT_TRUE(read.settings.fill);

  // A switch takes no value.
  read = ReadArgs({"--ads-fail-show", "next"});
  EXPECT_EQ(read.read.operands, std::vector<std::string>{"next"});
  EXPECT_TRUE(read.settings.fail_next_show);

  read = ReadArgs({"--ads-delay", "0.25", "next"});
  EXPECT_EQ(read.read.operands, std::vector<std::string>{"next"});
  EXPECT_FLOAT_EQ(read.settings.load_delay, 0.25f);
  EXPECT_FLOAT_EQ(read.settings.countdown, defaults.countdown);

  read = ReadArgs({"--ads-countdown", "0"});
  EXPECT_FLOAT_EQ(read.settings.countdown, 0.0f);
  EXPECT_FLOAT_EQ(read.settings.load_delay, defaults.load_delay);
  EXPECT_TRUE(read.read.error.empty());
}

// With no tunables given, the network answers as it always did: filled, after a second, a
// video of five seconds, no failing show.
TEST(HouseAdsTunables, DefaultsAreTheNetworksOwn) {
  const HouseAds::Settings tuned = HouseAds::Settings::Tuned(Tunables{});
  EXPECT_TRUE(tuned.fill);
  EXPECT_FLOAT_EQ(tuned.load_delay, 1.0f);
  EXPECT_FLOAT_EQ(tuned.countdown, 5.0f);
  EXPECT_FALSE(tuned.fail_next_show);
}

TEST(HouseAdsTunables, BadValuesSayWhyAndOtherArgumentsAreNotTaken) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  const Case cases[] = {
      {{"--ads-fill"}, "--ads-fill needs a value"},
      {{"--ads-fill", "maybe"}, "--ads-fill takes yes or no, not maybe"},
      {{"--ads-delay", "-1"}, "--ads-delay takes a number of seconds, not -1"},
      {{"--ads-delay", "2s"}, "--ads-delay takes a number of seconds, not 2s"},
      {{"--ads-countdown", "inf"}, "--ads-countdown takes a number of seconds, not inf"},
      {{"--ads-countdown"}, "--ads-countdown needs a value"},
      // Another front end's option, and a name that only begins like one of ours.
      {{"--dev"}, "unknown option --dev"},
      {{"--ads"}, "unknown option --ads"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    const Read read = ReadArgs(c.args);
    EXPECT_EQ(read.read.error, c.error);
    const HouseAds::Settings defaults;
    EXPECT_EQ(read.settings.fill, defaults.fill);
    EXPECT_EQ(read.settings.load_delay, defaults.load_delay);
  }
}

TEST(HouseAdsTunables, SecondsHaveAnUpperBound) {
  struct Case {
    const char* flag;
    const char* value;
    const char* error;  // empty: taken
  };
  const Case cases[] = {
      {"--ads-countdown", "3600", ""},
      {"--ads-delay", "3600", ""},
      {"--ads-countdown", "1e30", "--ads-countdown takes at most 3600 seconds, not 1e30"},
      {"--ads-countdown", "3600.5", "--ads-countdown takes at most 3600 seconds, not 3600.5"},
      {"--ads-delay", "86400", "--ads-delay takes at most 3600 seconds, not 86400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.flag) + " " + c.value);
    const Read read = ReadArgs({c.flag, c.value});
    EXPECT_EQ(read.read.error, c.error);
    if (!*c.error) {
      EXPECT_FLOAT_EQ(
          std::string(c.flag) == "--ads-delay" ? read.settings.load_delay : read.settings.countdown,
          3600.0f);
    }
  }
}

}  // namespace
