/*
 * Feeds argument lists to ParseCommandLine and checks what comes back: the result code, the filled
 * Options and the error text. Window settings are read from fields of Options, while the ads'
 * values pass through options.tunables and are read by HouseAds::Settings::Tuned or by their
 * tunable. The help tests cut the text of Usage() at the word "Keys", so the options have to stand
 * before that word and the keys after it.
 */
#include "desktop/command_line.h"

#include <gtest/gtest.h>

#include "adnet/house_ads.h"
#include "ads/interstitial_pacing.h"
#include "engine/input.h"

namespace {

TEST(CommandLine, ReadsEveryOption) {
  Options options;
  std::string error;
  // The checks below mean nothing after a failed parse, so a failure ends the test here.
  ASSERT_EQ(
      ParseCommandLine({"--data-dir", "/tmp/d", "--window", "800x450", "--fullscreen", "--dev",
                        "--log", "game.log", "--ads-fill", "no", "--ads-delay", "0.5", "--script",
                        "a.sim", "--ads-spacing", "30", "--ads-first-after", "1"},
                       &options, &error),
      CommandLineResult::kRun);
  EXPECT_EQ(options.data_dir, "/tmp/d");
  EXPECT_EQ(options.width, 800);
  EXPECT_EQ(options.height, 450);
  EXPECT_TRUE(options.fullscreen);
  EXPECT_TRUE(options.developer_mode);
  EXPECT_EQ(options.log_file, "game.log");
  EXPECT_EQ(options.script_file, "a.sim");
  // The four ads values given differ from the defaults checked further down (no against yes, 0.5
  // against 1, 30 against 180, 1 against 3), so an ignored flag cannot pass.
  EXPECT_FALSE(HouseAds::Settings::Tuned(options.tunables).fill);
  EXPECT_EQ(HouseAds::Settings::Tuned(options.tunables).load_delay, 0.5f);
  EXPECT_EQ(options.tunables.Seconds(kAdsSpacing), 30.0);
  EXPECT_EQ(options.tunables.Whole(kAdsFirstAfter), 1);

  Options defaults;
  EXPECT_EQ(ParseCommandLine({}, &defaults, &error), CommandLineResult::kRun);
  EXPECT_FALSE(defaults.developer_mode);
  EXPECT_TRUE(defaults.log_file.empty());
  EXPECT_TRUE(HouseAds::Settings::Tuned(defaults.tunables).fill);
  // A real network answers after a while.
  EXPECT_EQ(HouseAds::Settings::Tuned(defaults.tunables).load_delay, 1.0f);
  EXPECT_EQ(defaults.tunables.Seconds(kAdsSpacing), 180.0);
  EXPECT_EQ(defaults.tunables.Whole(kAdsFirstAfter), 3);
  // Help is answered even after another valid option. The object can be parsed into again because
  // its defaults have been checked by now.
  EXPECT_EQ(ParseCommandLine({"--dev", "--help"}, &defaults, &error), CommandLineResult::kHelp);
  EXPECT_EQ(ParseCommandLine({"--version"}, &defaults, &error), CommandLineResult::kVersion);
}

TEST(CommandLine, SaysWhichArgumentIsWrongAndWhy) {
  // An empty value counts as a missing one. 10x10 has the right form but is under 64, 1001 is one
  // past the limit, and in the last row each option is well formed and only the combination is
  // refused.
  const struct {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"extra"}, "unexpected argument extra"},
      {{"--data-dir"}, "--data-dir needs a value"},
      {{"--log", ""}, "--log needs a value"},
      {{"--window", "800"}, "--window takes WIDTHxHEIGHT, each from 64 to 16384 pixels, not 800"},
      {{"--window", "10x10"},
       "--window takes WIDTHxHEIGHT, each from 64 to 16384 pixels, not 10x10"},
      {{"--window", "800x450px"},
       "--window takes WIDTHxHEIGHT, each from 64 to 16384 pixels, not 800x450px"},
      {{"--ads-fill", "maybe"}, "--ads-fill takes yes or no, not maybe"},
      {{"--ads-spacing", "-1"}, "--ads-spacing takes a number of seconds, not -1"},
      {{"--ads-first-after", "1001"},
       "--ads-first-after takes a whole number from 0 to 1000, not 1001"},
      {{"--export", "a.json", "--script", "b.sim"},
       "--export, --import and --script cannot be used together"},
  };
  for (const auto& c : cases) {
    Options options;
    std::string error;
    EXPECT_EQ(ParseCommandLine(c.args, &options, &error), CommandLineResult::kBad);
    // The whole message is compared, so a change of wording in the parser has to be made here too.
    EXPECT_EQ(error, c.error);
  }
}

// The help lists every option, each with its value, before the keys.
TEST(CommandLine, HelpListsEveryOption) {
  const std::string usage = Usage();
  // Without the word "Keys", find gives npos and substr keeps the entire text.
  const std::string options = usage.substr(0, usage.find("Keys"));
  for (const Tunable& row : WindowTunables()) {
    EXPECT_NE(options.find("  --" + std::string(row.name)), std::string::npos) << row.name;
  }
  // These also pin the placeholder of the value, which the loop above does not look at.
  for (const char* line : {"--window WxH", "--ads-fill yes|no", "--ads-delay SECONDS",
                           "--ads-first-after N", "--data-dir DIR", "--script FILE"}) {
    EXPECT_NE(options.find(line), std::string::npos) << line;
  }
}

// The help lists every key that the window answers, each by the name it goes by.
TEST(CommandLine, HelpListsEveryKey) {
  const std::string usage = Usage();
  // Here a missing "Keys" makes substr throw std::out_of_range, as npos lies past the end.
  const std::string keys = usage.substr(usage.find("Keys"));
  for (const Key key :
       {kKeyEscape, kKeyTab, kKeyEnter, kKeySpace, kKeyLeft, kKeyRight, kKeyUp, kKeyDown}) {
    EXPECT_NE(keys.find(KeyName(key)), std::string::npos) << KeyName(key);
  }
  // Each is sought as one piece of text, so the order and commas of "D, R, S" count.
  for (const char* name : {"Shift+Tab", "F11", "D, R, S"}) {
    EXPECT_NE(keys.find(name), std::string::npos) << name;
  }
}

}  // namespace
