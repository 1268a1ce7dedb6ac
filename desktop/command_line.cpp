#include "desktop/command_line.h"

#include <charconv>

const char* const kUsage =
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
    "  --help, --version\n"
    "Keys: Escape goes back, F11 switches full screen.\n";

namespace {

constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;

bool ParseSide(std::string_view text, int* side) {
  const char* end = text.data() + text.size();
  const auto [stop, problem] = std::from_chars(text.data(), end, *side);
  return problem == std::errc() && stop == end && *side >= kMinSide && *side <= kMaxSide;
}

bool ParseWindowSize(const std::string& value, Options* options) {
  const std::size_t x = value.find('x');
  if (x == std::string::npos) return false;
  return ParseSide(std::string_view(value).substr(0, x), &options->width) &&
         ParseSide(std::string_view(value).substr(x + 1), &options->height);
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& args, Options* options,
                                   std::string* error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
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
    // The ad network's own settings (--ads-...) are read here once that network offers a
    // parser of them.
    std::string* text_value = arg == "--data-dir" ? &options->data_dir
                              : arg == "--log"    ? &options->log_file
                              : arg == "--script" ? &options->script_file
                                                  : nullptr;
    if (!text_value && arg != "--window") {
      *error = (arg.starts_with("-") ? "unknown option " : "unexpected argument ") + arg;
      return CommandLineResult::kBad;
    }
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      *error = arg + " needs a value";
      return CommandLineResult::kBad;
    }
    const std::string& value = args[++i];
    if (text_value) {
      *text_value = value;
    } else if (!ParseWindowSize(value, options)) {
      *error = "--window takes WIDTHxHEIGHT, each from " + std::to_string(kMinSide) + " to " +
               std::to_string(kMaxSide) + " pixels, not " + value;
      return CommandLineResult::kBad;
    }
  }
  return CommandLineResult::kRun;
}
