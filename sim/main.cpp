// sharik-sim: runs the game without a window, driven by a script.

#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "feedback/settings.h"
#include "game/save_owner.h"
#include "script/script_source.h"
#include "sim/runner_tunables.h"
#include "sim/session.h"
#include "storage/save_lock.h"
#include "tunables/tunables.h"

namespace {

constexpr std::string_view kHeading =
    "usage: sharik-sim [--store FILE] [--seed N] [--no-dev] [--ads-...] [SCRIPT]\n"
    "Runs the game headless, driven by SCRIPT (standard input without one).\n";
// Status 2 also covers a bad command line and a script that can't be opened.
constexpr std::string_view kExitStatus =
    "Exit status: 0 when every expect held, 1 when one failed, 2 for a script error, 4 when\n"
    "another copy of the game holds the store.\n";

// The player's settings that a script's `setting` command switches, from their table.
void PrintSettings(std::ostream& out) {
  out << "Settings (setting NAME on|off in a script):\n";
  for (const SettingRow& row : kSettings) {
    std::string name(row.name);
    // Pads the name to 16 columns so the states line up; a longer name would be cut to 16
    // characters.
    name.resize(16, ' ');
    out << "  " << name << (row.default_on ? "on" : "off") << " by default: " << row.what << '\n';
  }
}

int BadUsage(const std::string& problem) {
  std::cerr << "sharik-sim: " << problem << " (see sharik-sim --help)\n";
  return 2;
}

}  // namespace

// Settles the command line first, then opens the script, takes the store's lock and only then
// builds the session, so each early return leaves the store unopened by a session.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  Session::Options options;
  const TunablesRead read = ReadTunables(RunnerTunables(), args, options.tunables);
  // Tested before the error, so a request for help is answered even if an error was reported as
  // well.
  if (read.ended && read.ended->name == kHelpTunable.name) {
    std::cout << kHeading << TunablesHelp(RunnerTunables()) << kExitStatus;
    PrintSettings(std::cout);
    return 0;
  }
  // Whatever ended the reading other than help is answered with the version; another such option
  // needs its own branch above.
  if (read.ended) {
    std::cout << "sharik-sim " SHARIK_VERSION "\n";
    return 0;
  }
  if (!read.error.empty()) return BadUsage(read.error);
  if (read.operands.size() > 1) {
    return BadUsage("one script at a time, not " + read.operands[0] + " and " + read.operands[1]);
  }
  const std::string script_path = read.operands.empty() ? "" : read.operands[0];
  options.store_path = options.tunables.Text(kStoreTunable);
  options.seed = static_cast<std::uint64_t>(options.tunables.Whole(kSeedTunable));
  options.developer_mode = !options.tunables.On(kNoDevTunable);

  std::ifstream file;
  std::string error;
  // An empty path skips the opening, and the script is then read from standard input.
  if (!script_path.empty() && !OpenScript(script_path, &file, &error)) {
    std::cerr << "sharik-sim: " << error << '\n';
    return 2;
  }
  // A store file is this run's alone while it runs: another copy of the game on it would write
  // back what it read before this one's changes.
  std::optional<SaveLock> save;
  if (!options.store_path.empty()) {
    // Declared before the session and so destroyed after it: the lock outlasts the session's use
    // of the store.
    save.emplace(options.store_path);
    // Only a taken lock stops the run; with any other state it goes on.
    if (save->state() == SaveLock::State::kTaken) {
      std::cerr << SaveTakenLine("sharik-sim", options.store_path) << '\n';
      return kSaveTakenStatus;
    }
  }
  // Lets std::cout buffer apart from C's stdio; the flush after the run writes out what is left.
  std::ios::sync_with_stdio(false);
  Session session(options, std::cerr);
  Script script(session.World(), std::cout, std::cerr);
  const int status = script.Run(script_path.empty() ? std::cin : file, script_path);
  std::cout.flush();
  return status;
}
