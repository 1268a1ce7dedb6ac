// sharik: the game in a window.

#include <iostream>
#include <string>
#include <vector>

#include "desktop/app.h"
#include "desktop/command_line.h"

// Parses the arguments after the program's name. Help and version print to standard output and
// exit with 0, a bad command line gives its reason on standard error and exits with 2, and
// otherwise RunApp's result is the exit code.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  Options options;
  std::string error;
  switch (ParseCommandLine(args, &options, &error)) {
    case CommandLineResult::kHelp:
      std::cout << kUsage;
      return 0;
    case CommandLineResult::kVersion:
      std::cout << "sharik " SHARIK_VERSION "\n";
      return 0;
    case CommandLineResult::kBad:
      std::cerr << "sharik: " << error << " (see sharik --help)\n";
      return 2;
    case CommandLineResult::kRun:
      break;
  }
  return RunApp(options);
}
