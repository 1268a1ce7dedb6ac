// The one reader of tunables: each type's good and bad values, the edges of its range, a
// missing value, an unknown option, the rows that end the reading, the address's lenient
// reading, and the help that the rows print.

#include "tunables/tunables.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

constexpr Tunable kFast{.name = "fast", .type = TunableType::kSwitch, .help = "go fast"};
constexpr Tunable kLoud{
    .name = "loud", .type = TunableType::kYesNo, .help = "whether it is loud", .fallback = 1.0};
constexpr Tunable kCount{.name = "count",
                         .type = TunableType::kWhole,
                         .help = "how many",
                         .fallback = 3.0,
                         .most = 10.0};
constexpr Tunable kTries{
    .name = "tries", .type = TunableType::kWhole, .help = "tries", .fallback = 2.0, .least = 1.0};
constexpr Tunable kPause{.name = "pause",
                         .type = TunableType::kSeconds,
                         .help = "how long it waits",
                         .fallback = 1.5,
                         .least = 0.5,
                         .most = 60.0};
constexpr Tunable kWait{
    .name = "wait", .type = TunableType::kSeconds, .help = "a wait", .fallback = 0.25};
constexpr Tunable kOpen{
    .name = "open", .type = TunableType::kText, .help = "open FILE", .placeholder = "FILE"};
constexpr Tunable kSize{
    .name = "size", .type = TunableType::kSize, .help = "the size", .least = 64.0, .most = 16384.0};
constexpr std::array kRows = {kFast, kLoud, kCount, kTries,       kPause,
                              kWait, kOpen, kSize,  kHelpTunable, kVersionTunable};

// The row's value as the case writes it.
std::string ValueOf(const Tunables& values, const Tunable& row) {
  switch (row.type) {
    case TunableType::kSwitch:
    case TunableType::kYesNo:
    case TunableType::kEnd:
      return values.On(row) ? "on" : "off";
    case TunableType::kWhole:
      return std::to_string(values.Whole(row));
    case TunableType::kSeconds:
      return std::to_string(values.Seconds(row));
    case TunableType::kText:
      return "'" + values.Text(row) + "'";
    case TunableType::kSize:
      return std::to_string(values.Size(row).width) + "x" + std::to_string(values.Size(row).height);
  }
  return "";
}

TEST(Tunables, EachTypeTakesItsValuesWithinItsRange) {
  struct Case {
    std::vector<std::string> args;
    const Tunable& row;
    std::string value;  // after the reading; for a bad one, still the default
    std::string error;  // empty: read
  };
  const Case cases[] = {
      // Not given: the row's default.
      {{}, kFast, "off", ""},
      {{}, kLoud, "on", ""},
      {{}, kCount, "3", ""},
      {{}, kPause, std::to_string(1.5), ""},
      {{}, kOpen, "''", ""},
      {{}, kSize, "0x0", ""},
      // A switch.
      {{"--fast"}, kFast, "on", ""},
      {{"--fast=yes"}, kFast, "off", "--fast takes no value"},
      // Yes or no.
      {{"--loud", "no"}, kLoud, "off", ""},
      {{"--loud=yes"}, kLoud, "on", ""},
      {{"--loud", "maybe"}, kLoud, "on", "--loud takes yes or no, not maybe"},
      {{"--loud", "YES"}, kLoud, "on", "--loud takes yes or no, not YES"},
      // A whole number, from 0 to 10 and from 1 up.
      {{"--count", "0"}, kCount, "0", ""},
      {{"--count", "10"}, kCount, "10", ""},
      {{"--count", "+7"}, kCount, "7", ""},
      {{"--count", "11"}, kCount, "3", "--count takes a whole number from 0 to 10, not 11"},
      {{"--count", "-1"}, kCount, "3", "--count takes a whole number from 0 to 10, not -1"},
      {{"--count", "1.5"}, kCount, "3", "--count takes a whole number from 0 to 10, not 1.5"},
      {{"--count", "2x"}, kCount, "3", "--count takes a whole number from 0 to 10, not 2x"},
      {{"--tries", "1"}, kTries, "1", ""},
      {{"--tries", "9223372036854775807"}, kTries, "9223372036854775807", ""},
      {{"--tries", "0"}, kTries, "2", "--tries takes a whole number 1 or above, not 0"},
      {{"--tries", "99999999999999999999"},
       kTries,
       "2",
       "--tries takes a whole number 1 or above, not 99999999999999999999"},
      // Seconds, from 0.5 to 60, and from 0 up.
      {{"--pause", "0.5"}, kPause, std::to_string(0.5), ""},
      {{"--pause", "60"}, kPause, std::to_string(60.0), ""},
      {{"--pause", "1e1"}, kPause, std::to_string(10.0), ""},
      {{"--pause", "0.49"},
       kPause,
       std::to_string(1.5),
       "--pause takes at least 0.5 seconds, not 0.49"},
      {{"--pause", "60.01"},
       kPause,
       std::to_string(1.5),
       "--pause takes at most 60 seconds, not 60.01"},
      {{"--pause", "inf"},
       kPause,
       std::to_string(1.5),
       "--pause takes a number of seconds, not inf"},
      {{"--wait", "0"}, kWait, std::to_string(0.0), ""},
      {{"--wait", "1e30"}, kWait, std::to_string(1e30), ""},
      {{"--wait", "-0.1"},
       kWait,
       std::to_string(0.25),
       "--wait takes a number of seconds, not -0.1"},
      {{"--wait", "nan"}, kWait, std::to_string(0.25), "--wait takes a number of seconds, not nan"},
      // A text: anything but nothing, even what looks like an option.
      {{"--open", "a b.sim"}, kOpen, "'a b.sim'", ""},
      {{"--open", "--fast"}, kOpen, "'--fast'", ""},
      {{"--open=x=y"}, kOpen, "'x=y'", ""},
      {{"--open", ""}, kOpen, "''", "--open needs a value"},
      {{"--open="}, kOpen, "''", "--open needs a value"},
      {{"--open"}, kOpen, "''", "--open needs a value"},
      // A size, each side from 64 to 16384.
      {{"--size", "64x16384"}, kSize, "64x16384", ""},
      {{"--size", "800x450"}, kSize, "800x450", ""},
      {{"--size", "63x450"},
       kSize,
       "0x0",
       "--size takes WIDTHxHEIGHT, each from 64 to 16384 pixels, not 63x450"},
      {{"--size", "800x16385"},
       kSize,
       "0x0",
       "--size takes WIDTHxHEIGHT, each from 64 to 16384 pixels, not 800x16385"},
      {{"--size", "800"},
       kSize,
       "0x0",
       "--size takes WIDTHxHEIGHT, each from 64 to 16384 pixels, not 800"},
      {{"--size", "800x"},
       kSize,
       "0x0",
       "--size takes WIDTHxHEIGHT, each from 64 to 16384 pixels, not 800x"},
      {{"--size", "x450"},
       kSize,
       "0x0",
       "--size takes WIDTHxHEIGHT, each from 64 to 16384 pixels, not x450"},
      {{"--size", "800x450px"},
       kSize,
       "0x0",
       "--size takes WIDTHxHEIGHT, each from 64 to 16384 pixels, not 800x450px"},
      // The last one given counts; a bad one after a good one stops the reading there.
      {{"--count", "2", "--count=5"}, kCount, "5", ""},
      {{"--count", "2", "--count", "x"},
       kCount,
       "2",
       "--count takes a whole number from 0 to 10, not x"},
      // Unknown options, by any spelling.
      {{"--bogus"}, kFast, "off", "unknown option --bogus"},
      {{"--bogus=1"}, kFast, "off", "unknown option --bogus"},
      {{"--fas"}, kFast, "off", "unknown option --fas"},
      {{"-x"}, kFast, "off", "unknown option -x"},
      {{"--"}, kFast, "off", "unknown option --"},
      {{"--bogus", "--fast"}, kFast, "off", "unknown option --bogus"},
  };
  for (const Case& c : cases) {
    std::string described;
    for (const std::string& arg : c.args) described += " " + arg;
    SCOPED_TRACE("args:" + described);
    Tunables values;
    const TunablesRead read = ReadTunables(kRows, c.args, values);
    EXPECT_EQ(read.error, c.error);
    EXPECT_EQ(ValueOf(values, c.row), c.value);
    EXPECT_EQ(read.ended, nullptr);
  }
}

TEST(Tunables, OperandsAndTheRowsThatEndTheReading) {
  Tunables values;
  TunablesRead read =
      ReadTunables(kRows, std::vector<std::string>{"a.sim", "--fast", "-", "b"}, values);
  EXPECT_EQ(read.error, "");
  EXPECT_EQ(read.operands, (std::vector<std::string>{"a.sim", "-", "b"}));
  EXPECT_TRUE(values.On(kFast));

  // Nothing after --help is read, not even a wrong option; one before it is still wrong.
  read = ReadTunables(kRows, std::vector<std::string>{"--fast", "--help", "--bogus"}, values);
  EXPECT_EQ(read.ended, &kRows[8]);
  EXPECT_EQ(read.error, "");
  read = ReadTunables(kRows, std::vector<std::string>{"-h"}, values);
  ASSERT_NE(read.ended, nullptr);
  EXPECT_EQ(read.ended->name, "help");
  read = ReadTunables(kRows, std::vector<std::string>{"--version", "x"}, values);
  ASSERT_NE(read.ended, nullptr);
  EXPECT_EQ(read.ended->name, "version");
  EXPECT_TRUE(read.operands.empty());
  read = ReadTunables(kRows, std::vector<std::string>{"--bogus", "--help"}, values);
  EXPECT_EQ(read.ended, nullptr);
  EXPECT_EQ(read.error, "unknown option --bogus");
  read = ReadTunables(kRows, std::vector<std::string>{"--help=me"}, values);
  EXPECT_EQ(read.ended, nullptr);
  EXPECT_EQ(read.error, "--help takes no value");
}

// A front end's own defaults for rows it shares: put in first, a given value replaces them,
// and they are what a row read there gives.
TEST(Tunables, AFrontEndsDefaults) {
  Tunable quick = kWait;
  quick.fallback = 0.0;
  const std::array rows = {quick, kCount};
  Tunables values = Tunables::DefaultsOf(rows);
  EXPECT_EQ(values.Seconds(kWait), 0.0);
  EXPECT_EQ(values.Whole(kCount), 3);
  EXPECT_EQ(values.Seconds(kPause), 1.5);  // not among them: its own default
  ASSERT_EQ(ReadTunables(rows, std::vector<std::string>{"--wait", "2"}, values).error, "");
  EXPECT_EQ(values.Seconds(kWait), 2.0);
}

// The page's address may hold parameters of others: each wrong one is left out and said, the
// others are read.
TEST(Tunables, TheAddressIsReadAsFarAsItCan) {
  Tunables values;
  const std::vector<std::string> problems =
      ReadEveryTunable(kRows,
                       std::vector<std::string>{"--utm_source=mail", "--count=12", "--loud=no",
                                                "--fast=1", "stray", "--pause=2", "--help"},
                       values);
  EXPECT_EQ(problems, (std::vector<std::string>{
                          "unknown option --utm_source",
                          "--count takes a whole number from 0 to 10, not 12",
                          "--fast takes no value",
                          "unexpected argument stray",
                      }));
  EXPECT_FALSE(values.On(kLoud));
  EXPECT_EQ(values.Whole(kCount), 3);
  EXPECT_FALSE(values.On(kFast));
  EXPECT_EQ(values.Seconds(kPause), 2.0);
}

// --help: each row's name and value, its help with the default and the range, in a column
// wide enough for the longest name, wrapped at 88 columns under that column.
TEST(Tunables, HelpIsMadeFromTheRows) {
  constexpr Tunable kLong{
      .name = "long",
      .type = TunableType::kText,
      .help =
          "a help line long enough to be wrapped, more than once, under the column that "
          "every line of the help starts at, never past the eighty-eighth column, even "
          "with a word of its own that goes on and on: "
          "https://example.org/a/very/long/address/that/fits/no/line/at/all/of/the/help",
      .placeholder = "DIR"};
  std::vector<Tunable> rows(kRows.begin(), kRows.end());
  rows.insert(rows.begin() + 7, kLong);
  EXPECT_EQ(
      TunablesHelp(rows),
      "  --fast           go fast\n"
      "  --loud yes|no    whether it is loud (default yes)\n"
      "  --count N        how many (default 3, at most 10)\n"
      "  --tries N        tries (default 2, 1 or above)\n"
      "  --pause SECONDS  how long it waits (default 1.5, from 0.5 to 60)\n"
      "  --wait SECONDS   a wait (default 0.25)\n"
      "  --open FILE      open FILE\n"
      "  --long DIR       a help line long enough to be wrapped, more than once, under the\n"
      "                   column that every line of the help starts at, never past the\n"
      "                   eighty-eighth column, even with a word of its own that goes on and\n"
      "                   on:\n"
      "                   "
      "https://example.org/a/very/long/address/that/fits/no/line/at/all/of/the/help\n"
      "  --size WxH       the size\n"
      "  --help, -h       print this list and exit\n"
      "  --version        print the version and exit\n");
}

}  // namespace
