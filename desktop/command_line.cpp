/*
 * Turns the command line into Options and builds the --help text, both from one table of rows.
 * ParseCommandLine has ReadTunables fill options->tunables from the rows of WindowTunables, then
 * copies the window's own values into plain fields and refuses options that exclude each other.
 * Usage prints the same rows followed by the keys, so an option added to the table is both read
 * and listed.
 */
#include "desktop/command_line.h"

#include <algorithm>

#include "game/game_tunables.h"

namespace {

// Each of these rows is used twice: WindowTunables lists it so that it is read and shown, and
// ParseCommandLine hands it back to the tunables to fetch its value.
constexpr Tunable kDataDir{.name = "data-dir",
                           .type = TunableType::kText,
                           .help =
                               "keep the saved progress in DIR (default: $XDG_DATA_HOME/sharik, "
                               "else ~/.local/share/sharik)",
                           .placeholder = "DIR"};
constexpr Tunable kWindow{.name = "window",
                          .type = TunableType::kSize,
                          .help = "the window's size, for example 1280x720",
                          .least = 64.0,
                          .most = 16384.0};
constexpr Tunable kFullscreen{.name = "fullscreen",
                              .type = TunableType::kSwitch,
                              .help = "start in full screen (F11 toggles it)"};
constexpr Tunable kDev{.name = "dev",
                       .type = TunableType::kSwitch,
                       .help = "developer mode: turn on the developer keys D, R and S"};
constexpr Tunable kLog{.name = "log",
                       .type = TunableType::kText,
                       .help = "write the debug log to FILE",
                       .placeholder = "FILE"};
// The two extra commands are the ones RunScript adds in desktop/app.cpp, so this help has to
// change along with them.
constexpr Tunable kScript{.name = "script",
                          .type = TunableType::kText,
                          .help =
                              "run a sharik-sim script against the window; it also knows "
                              "'screenshot FILE.png' and 'pace on|off'",
                          .placeholder = "FILE"};
constexpr Tunable kExport{.name = "export",
                          .type = TunableType::kText,
                          .help =
                              "write the saved progress, the settings and the training "
                              "history to FILE (JSON), replacing it only once all is "
                              "written, and exit",
                          .placeholder = "FILE"};
constexpr Tunable kImport{.name = "import",
                          .type = TunableType::kText,
                          .help =
                              "replace the saved progress, the settings and the training "
                              "history with FILE's (at most 64 MB), after checking all of "
                              "it, and exit",
                          .placeholder = "FILE"};

constexpr const char* kHeading =
    "usage: sharik [OPTIONS]\n"
    "Plays sharik in a window.\n";
constexpr const char* kKeysHeading = "Keys (a left click or a tap works too):\n";
// Where --help starts a key's words.
constexpr std::size_t kKeysColumn = 19;

// Nothing wraps these words, so each line break is set by hand: after the 19 columns for the keys,
// a line of 61 characters just fills 80.
constexpr WindowKey kKeys[] = {
    {"Escape", "go back: the screen's Back or Menu (nothing on the main menu)"},
    {"Tab, Shift+Tab",
     "move the focus ring over the buttons, forward and back; the first\n"
     "Tab lands on the screen's main action (Play on the main menu)"},
    {"Right, Down", "move the focus ring forward, as Tab does"},
    {"Left, Up", "move it back, as Shift+Tab does"},
    {"Enter", "click the focused button"},
    {"Space",
     "click the focused button; in the one-ball reaction trainings press\n"
     "the ball; nothing during a training's countdown"},
    {"F11", "toggle full screen"},
    {"D, R, S", "developer keys, with --dev"},
};

std::string KeysHelp() {
  std::string help = kKeysHeading;
  for (const WindowKey& key : kKeys) {
    std::string line = "  " + std::string(key.keys);
    std::string_view words = key.words;
    while (!words.empty()) {
      // Without a line break find gives npos, which the min turns into the rest of the words.
      const std::size_t end = std::min(words.find('\n'), words.size());
      // Pads the keys to the words' column, or makes a blank margin for a following line, as
      // `line` is empty by then. Resizing can also cut: with the two leading spaces, keys longer
      // than 17 characters would lose their end.
      line.resize(kKeysColumn, ' ');
      help += line + std::string(words.substr(0, end)) + '\n';
      line.clear();
      words.remove_prefix(std::min(end + 1, words.size()));
    }
  }
  return help;
}

}  // namespace

std::span<const Tunable> WindowTunables() {
  // Static because the span returned points into it; it is built on the first call and not changed
  // after.
  static const std::vector<Tunable> rows = [] {
    std::vector<Tunable> all = {kDataDir, kWindow, kFullscreen, kDev,
                                kLog,     kScript, kExport,     kImport};
    const std::span<const Tunable> game = GameTunables();
    all.insert(all.end(), game.begin(), game.end());
    all.push_back(kHelpTunable);
    all.push_back(kVersionTunable);
    return all;
  }();
  return rows;
}

std::span<const WindowKey> WindowKeys() { return kKeys; }

std::string Usage() { return kHeading + TunablesHelp(WindowTunables()) + KeysHelp(); }

CommandLineResult ParseCommandLine(const std::vector<std::string>& args, Options* options,
                                   std::string* error) {
  const TunablesRead read = ReadTunables(WindowTunables(), args, options->tunables);
  if (read.ended) {
    // Asking for help or the version returns before errors are looked at, and leaves the fields
    // other than tunables as they were. An ending row that is not --help counts as --version.
    return read.ended->name == kHelpTunable.name ? CommandLineResult::kHelp
                                                 : CommandLineResult::kVersion;
  }
  *error = read.error;
  // An error from the reading goes first; of several stray arguments only the first is named.
  if (error->empty() && !read.operands.empty()) *error = "unexpected argument " + read.operands[0];
  if (!error->empty()) return CommandLineResult::kBad;
  const Tunables& values = options->tunables;
  options->data_dir = values.Text(kDataDir);
  const TunableSize size = values.Size(kWindow);
  options->width = static_cast<int>(size.width);
  options->height = static_cast<int>(size.height);
  options->fullscreen = values.On(kFullscreen);
  options->developer_mode = values.On(kDev);
  options->log_file = values.Text(kLog);
  options->script_file = values.Text(kScript);
  options->export_file = values.Text(kExport);
  options->import_file = values.Text(kImport);
  // Each test counts as 0 or 1, so --export with --script makes 2 and is refused. RunApp returns
  // right after an export or an import, so the script would not run.
  const int ends =
      !options->export_file.empty() + !options->import_file.empty() + !options->script_file.empty();
  if (ends > 1) {
    *error = "--export, --import and --script cannot be used together";
    return CommandLineResult::kBad;
  }
  return CommandLineResult::kRun;
}
