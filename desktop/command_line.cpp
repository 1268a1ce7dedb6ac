/*
 * Turns the program's arguments into Options, and holds the help text. ParseCommandLine walks the
 * arguments once: flags that stand alone come first, then the house-ads reader gets its turn, and
 * what remains must be an option followed by a value. Options that exclude each other are checked
 * only after the walk, so their order does not matter. The first bad argument ends the parse, and
 * what was read before it stays in Options.
 */
#include "desktop/command_line.h"

#include <charconv>

#include "adnet/house_ads_flags.h"

namespace {

constexpr const char* kOptions =
    "usage: sharik [OPTIONS]\n"
    "Plays sharik in a window.\n"
    "  --data-dir DIR   keep the saved progress in DIR (default: $XDG_DATA_HOME/sharik,\n"
    "                   else ~/.local/share/sharik)\n"
    "  --window WxH     the window's size, for example 1280x720\n"
    "  --fullscreen     start in full screen (F11 switches)\n"
    "  --dev            developer mode: the keys D, R and S act\n"
    "  --log FILE       write the debug log to FILE\n"
    "  --script FILE    run a sharik-sim script against the window; it also knows\n"
    "                   'screenshot FILE.png' and 'pace on|off'\n"
    "  --export FILE    write the saved progress, the settings and the training history\n"
    "                   to FILE (JSON), replacing it only once all is written, and end\n"
    "  --import FILE    replace the saved progress, the settings and the training history\n"
    "                   with FILE's (at most 64 MB), after checking all of it, and end\n"
    "  --help, --version\n";
constexpr const char* kKeys =
    "Keys (the mouse's left button or a finger presses too):\n"
    "  Escape           go back: the screen's Back or Menu (nothing on the main menu)\n"
    "  Tab, Shift+Tab   move the focus ring over the buttons, on and back; the first Tab\n"
    "                   lands on the screen's main action (Play on the main menu)\n"
    "  Right, Down      move the focus ring on, as Tab does\n"
    "  Left, Up         move it back, as Shift+Tab does\n"
    "  Enter            click the focused button\n"
    "  Space            click the focused button; in the one-ball reaction trainings press\n"
    "                   the ball; nothing during a training's countdown\n"
    "  F11              switch full screen\n"
    "  D, R, S          developer keys, with --dev\n";

constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;

// Takes a whole decimal number within the limits: "720" passes, while "720p" stops before its end,
// "63" is too small and a number too big for an int sets `problem`. An empty text fails as well.
bool ParseSide(std::string_view text, int* side) {
  const char* end = text.data() + text.size();
  const auto [stop, problem] = std::from_chars(text.data(), end, *side);
  return problem == std::errc() && stop == end && *side >= kMinSide && *side <= kMaxSide;
}

bool ParseWindowSize(const std::string& value, Options* options) {
  // Splits at the first x, so "1280x720" gives 1280 and 720, while "1x2x3" fails.
  const std::size_t x = value.find('x');
  if (x == std::string::npos) return false;
  return ParseSide(std::string_view(value).substr(0, x), &options->width) &&
         ParseSide(std::string_view(value).substr(x + 1), &options->height);
}

}  // namespace

// The first two parts are made strings because two plain character pointers cannot be added.
std::string Usage() { return std::string(kOptions) + std::string(kHouseAdsFlagsUsage) + kKeys; }

CommandLineResult ParseCommandLine(const std::vector<std::string>& args, Options* options,
                                   std::string* error) {
  // These pointers borrow the text of `args`, which stays unchanged for the whole call.
  std::vector<const char*> argv;
  for (const std::string& each : args) argv.push_back(each.c_str());
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Help and version return at once, so the arguments after them are not checked.
    if (arg == "--help" || arg == "-h") return CommandLineResult::kHelp;
    if (arg == "--version") return CommandLineResult::kVersion;
    if (arg == "--fullscreen") {
      options->fullscreen = true;
      continue;
    }
    if (arg == "--dev") {
      options->developer_mode = true;
      continue;
    }
    // The house-ads network reads its own flags.
    int at = static_cast<int>(i);
    const AdsFlag ads =
        ReadHouseAdsFlag(static_cast<int>(argv.size()), argv.data(), &at, &options->ads, error);
    if (ads == AdsFlag::kBad) return CommandLineResult::kBad;
    if (ads == AdsFlag::kRead) {
      // `at` is taken as the last argument the reader used, since the loop's own ++i then steps
      // past it.
      i = static_cast<std::size_t>(at);
      continue;
    }
    // Picks the field that a text option fills; null leaves either --window or an argument that is
    // not known.
    std::string* text_value = arg == "--data-dir" ? &options->data_dir
                              : arg == "--log"    ? &options->log_file
                              : arg == "--script" ? &options->script_file
                              : arg == "--export" ? &options->export_file
                              : arg == "--import" ? &options->import_file
                                                  : nullptr;
    if (!text_value && arg != "--window") {
      *error = (arg.starts_with("-") ? "unknown option " : "unexpected argument ") + arg;
      return CommandLineResult::kBad;
    }
    // An empty value is refused because an empty field in Options means that the option was not
    // given.
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      *error = arg + " needs a value";
      return CommandLineResult::kBad;
    }
    // Steps over the value, so that the loop does not read it as an option. When an option is
    // repeated, its last value stays.
    const std::string& value = args[++i];
    if (text_value) {
      *text_value = value;
    } else if (!ParseWindowSize(value, options)) {
      *error = "--window takes WIDTHxHEIGHT, each from " + std::to_string(kMinSide) + " to " +
               std::to_string(kMaxSide) + " pixels, not " + value;
      return CommandLineResult::kBad;
    }
  }
  // Each true counts as 1, so --export with --script makes 2 and is refused.
  const int ends =
      !options->export_file.empty() + !options->import_file.empty() + !options->script_file.empty();
  if (ends > 1) {
    *error = "--export, --import and --script cannot be used together";
    return CommandLineResult::kBad;
  }
  return CommandLineResult::kRun;
}
