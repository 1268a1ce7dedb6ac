#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "script/tokens.h"

class Engine;
class HouseAds;
class Random;
class Recorder;
class Store;

// What a script drives: the game's engine and services, and the way one frame runs (the
// runner only steps the engine; the window build also draws).
struct ScriptWorld {
  Engine* engine = nullptr;
  Store* store = nullptr;
  Random* random = nullptr;
  Recorder* recorder = nullptr;
  HouseAds* ads = nullptr;
  std::function<void(float frame_time)> step;
};

// The runner's script language: one command a line (see the runner's documentation).
class Script {
 public:
  // A command of a front end's own (the window's `screenshot`): true when it worked;
  // otherwise `error` says why, and the run stops as for any script error.
  using Command = std::function<bool(const std::vector<Token>& words, std::string* error)>;

  Script(ScriptWorld world, std::ostream& out, std::ostream& errors);

  void AddCommand(std::string name, Command command);
  // Runs the script to its end: 0 when every expect held, 1 when one failed, 2 for a
  // script error, which stops the run at once.
  int Run(std::istream& in);
  // Runs one line; false for a script error (already reported).
  bool RunLine(const std::string& line);
  int exit_code() const { return failed_ ? 1 : 0; }

 private:
  bool Execute(const std::string& line, std::string* error);
  bool Frames(long long count, std::string* error);
  bool Expect(const std::vector<Token>& words, std::size_t at, const std::string& line, bool until,
              std::string* error);
  bool Check(const std::vector<Token>& words, std::size_t at, const std::string& line, bool* holds,
             std::string* expected, std::string* got, std::string* error);
  bool Point(const std::vector<Token>& words, std::size_t* at, float* x, float* y,
             std::string* error);
  bool StoreCommand(const std::vector<Token>& words, std::string* error);
  bool AdsCommand(const std::vector<Token>& words, std::string* error);
  bool RandomCommand(const std::vector<Token>& words, std::string* error);
  bool CallCommand(const std::vector<Token>& words, std::string* error);

  ScriptWorld world_;
  std::ostream& out_;
  std::ostream& errors_;
  std::map<std::string, Command> extra_;
  float frame_time_;
  long long line_number_ = 0;
  bool failed_ = false;
};
