#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tunables/tunable.h"

struct TunableSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// The tunables' values as a front end read them: each one given, or put in as that front end's
// default. A row not there reads as its own default, so a game given none plays on every
// default.
class Tunables {
 public:
  // Every row's default, put in: a front end's own defaults for the rows it shares.
  static Tunables DefaultsOf(std::span<const Tunable> rows);

  // A switch given, a yes/no's yes, an end met.
  bool On(const Tunable& row) const;
  std::int64_t Whole(const Tunable& row) const;
  double Seconds(const Tunable& row) const;
  const std::string& Text(const Tunable& row) const;
  TunableSize Size(const Tunable& row) const;

  using Value = std::variant<bool, std::int64_t, double, std::string, TunableSize>;
  // The value must be of the row's type: bool for a switch, a yes/no or an end, std::int64_t
  // for a whole number, double for seconds.
  void Set(const Tunable& row, Value value) { values_[std::string(row.name)] = std::move(value); }

 private:
  template <class T>
  const T* Find(const Tunable& row) const;

  std::map<std::string, Value, std::less<>> values_;
};

// What reading a command line came to.
struct TunablesRead {
  // The row that ended the reading (help, version); null: none did.
  const Tunable* ended = nullptr;
  // The arguments that are no tunable (a script's path), in their order.
  std::vector<std::string> operands;
  // One line that says which argument is wrong and why; empty: all of them were read.
  std::string error;
};

// Reads a command line's arguments (after the program's name) into `values`, in their order,
// up to the first one that is wrong or ends the reading.
TunablesRead ReadTunables(std::span<const Tunable> rows, std::span<const std::string> args,
                          Tunables& values);

// Reads every argument that it can, as the page does from its address, whose other parameters
// are none of the game's: one that is wrong, unknown or no tunable at all is left out, and said
// in a line of the result.
std::vector<std::string> ReadEveryTunable(std::span<const Tunable> rows,
                                          std::span<const std::string> args, Tunables& values);

// What --help and a manual page say of a row: its name with its value ("--window WxH",
// "--help, -h") and its help with the default and the range ("... (default 1, at most 3600)").
struct TunableHelp {
  std::string name;
  std::string words;
};
TunableHelp HelpOf(const Tunable& row);

// The rows' lines for --help: each name with its value, then its help with the default and the
// range, wrapped to 88 columns.
std::string TunablesHelp(std::span<const Tunable> rows);
