#pragma once

#include <limits>
#include <string_view>

// What a tunable's value is: how it is written, checked and shown in --help.
enum class TunableType {
  kSwitch,   // no value: on when given (--fullscreen)
  kYesNo,    // yes or no
  kWhole,    // a whole number within the range
  kSeconds,  // a number of seconds within the range
  kText,     // any text but an empty one: a file's or a screen's name
  kSize,     // WIDTHxHEIGHT, each a whole number of pixels within the range
  kEnd,      // no value, and nothing after it is read (--help, --version)
};

// No upper bound.
inline constexpr double kNoMost = std::numeric_limits<double>::infinity();

// One row of a table of tunables, declared beside the code that reads it: given as `--NAME
// VALUE` or `--NAME=VALUE` on a command line, `NAME=VALUE` in the page's address.
struct Tunable {
  std::string_view name;
  TunableType type = TunableType::kSwitch;
  // One line for --help; the default and the range are added from the row.
  std::string_view help;
  // The default of a number; of a yes/no, 1 for yes. A switch is off, a text empty, a size
  // 0x0 unless given.
  double fallback = 0.0;
  // The range of a number, or of each side of a size.
  double least = 0.0;
  double most = kNoMost;
  // How --help writes a text's value (FILE); the other types have their own.
  std::string_view placeholder = {};
  // A one-letter name that it answers to as well (-h); 0: none.
  char letter = 0;
};

// The front ends' rows that end the reading.
inline constexpr Tunable kHelpTunable{
    .name = "help", .type = TunableType::kEnd, .help = "print this list and exit", .letter = 'h'};
inline constexpr Tunable kVersionTunable{
    .name = "version", .type = TunableType::kEnd, .help = "print the version and exit"};
