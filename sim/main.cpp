// sharik-sim: runs the game without a window, driven by a script.

#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "feedback/settings.h"
#include "script/script_source.h"
#include "script/tokens.h"
#include "sim/session.h"

namespace {

// main compares the arguments on its own, so a new option has to be added both here and there.
constexpr std::string_view kUsage =
    "usage: sharik-sim [--store FILE] [--seed N] [--no-dev] [SCRIPT]\n"
    "Runs the game headless, driven by SCRIPT (standard input without one).\n"
    "  --store FILE  keep the preference store in FILE (created if missing)\n"
    "  --seed N      seed of the random source (default 1)\n"
    "  --no-dev      the developer shortcuts (keys D, R, S) are off\n"
    "Exit status: 0 when every expect held, 1 when one failed, 2 for a script error.\n";

// The player's settings that a script's `setting` command switches, from their table.
void PrintSettings(std::ostream& out) {
  out << "Settings (setting NAME on|off in a script):\n";
  for (const SettingRow& row : kSettings) {
    std::string name(row.name);
    // Pads the name to a column of 16; a longer name would be cut.
    name.resize(16, ' ');
    out << "  " << name << (row.default_on ? "on" : "off") << " by default: " << row.what << '\n';
  }
}

// Returns the exit status along with printing the message, so that main can return the call
// itself.
int BadUsage(const std::string& problem) {
  std::cerr << "sharik-sim: " << problem << " (see sharik-sim --help)\n";
  return 2;
}

}  // namespace

// Reads the arguments from left to right, then opens the script, and only then builds the session,
// so a bad option or a script that does not open ends with 2 before a store is opened. --help and
// --version act as soon as they are reached, ahead of a bad argument further on.
int main(int argc, char** argv) {
  Session::Options options;
  std::string script_path;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      PrintSettings(std::cout);
      return 0;
    }
    if (arg == "--version") {
      std::cout << "sharik-sim " SHARIK_VERSION "\n";
      return 0;
    }
    if (arg == "--no-dev") {
      options.developer_mode = false;
    } else if (arg == "--store" || arg == "--seed") {
      if (i + 1 >= argc) return BadUsage(std::string(arg) + " needs a value");
      // The next argument is the value whatever it looks like: `--store --seed` names a file
      // called --seed.
      const std::string value = argv[++i];
      if (arg == "--store") {
        if (value.empty()) return BadUsage("--store needs a file name");
        options.store_path = value;
      } else {
        const auto seed = ParseInteger(value);
        if (!seed || *seed < 0)
          return BadUsage("--seed takes a whole number 0 or above, not " + value);
        options.seed = static_cast<std::uint64_t>(*seed);
      }
    } else if (arg.size() > 1 && arg.front() == '-') {
      // A lone - is not an option; it goes on to be taken as the script path.
      return BadUsage("unknown option " + std::string(arg));
    } else if (!script_path.empty()) {
      return BadUsage("one script at a time, not " + script_path + " and " + std::string(arg));
    } else {
      script_path = arg;
    }
  }

  std::ifstream file;
  std::string error;
  if (!script_path.empty() && !OpenScript(script_path, &file, &error)) {
    std::cerr << "sharik-sim: " << error << '\n';
    return 2;
  }
  // Done before the session and the script use the standard streams, since a switch after the
  // first use has no guaranteed effect.
  std::ios::sync_with_stdio(false);
  Session session(options, std::cerr);
  // The script works on the session's world, so the session is declared first and destroyed last.
  Script script(session.World(), std::cout, std::cerr);
  const int status = script.Run(script_path.empty() ? std::cin : file, script_path);
  std::cout.flush();
  return status;
}
