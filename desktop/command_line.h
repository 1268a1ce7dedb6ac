#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tunables/tunables.h"

// What the player or a test asked for on the command line.
struct Options {
  std::string data_dir;  // empty: the user's data directory
  int width = 0;         // 0: a size that fits the screen
  int height = 0;
  bool fullscreen = false;
  bool developer_mode = false;
  std::string log_file;     // empty: the debug log is off
  std::string script_file;  // empty: a person plays
  // Either one: the saved progress is written to, or replaced from, this JSON file, and the
  // program ends without opening a window.
  std::string export_file;
  std::string import_file;
  // Every value read, the game's tunables among them (--ads-..., game/game_tunables.h),
  // for the game as they are.
  Tunables tunables;
};

enum class CommandLineResult { kRun, kHelp, kVersion, kBad };

// The window's own options, then the game's tunables, then --help and --version: the rows
// that its command line is read by and --help lists.
std::span<const Tunable> WindowTunables();

// Reads the arguments after the program's name. For kBad, `error` says which argument is
// wrong and why, in one line.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args, Options* options,
                                   std::string* error);

// A key that the window answers and what it does; a line break in `words` is where --help
// breaks the line.
struct WindowKey {
  std::string_view keys;
  std::string_view words;
};
std::span<const WindowKey> WindowKeys();

// The usage text for --help: every option, then every key.
std::string Usage();
