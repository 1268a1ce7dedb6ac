#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "script/blocks.h"
#include "script/includes.h"
#include "script/tokens.h"

class Game;
class Recorder;

// What a script drives: the game (its engine and services, as it bundles them), its record,
// and the way one frame runs (the runner only steps the engine; the window build also draws).
struct ScriptWorld {
  Game* game = nullptr;
  Recorder* recorder = nullptr;
  std::function<void(float frame_time)> step;
  // True once the front end can run no more frames (its window was closed); empty: never.
  std::function<bool()> stopped;
};

// The most frames one command may run: a `frame`, `wait` or `until` that needs more is a
// script error rather than a run that never ends. A repeat or a `do` at the top of the main
// script counts as one command: the frames of all its lines together stay within it.
inline constexpr long long kMostFramesOfACommand = 100'000'000;

// The runner's script language: one command a line (see the runner's documentation).
class Script {
 public:
  // A command of a front end's own (the window's `screenshot`): true when it worked;
  // otherwise `error` says why, and the run stops as for any script error.
  using Command = std::function<bool(const std::vector<Token>& words, std::string* error)>;

  // What Run returns besides 0 (every expect held), 1 (one failed) and 2 (a script error).
  static constexpr int kStopped = 3;  // the front end stopped before the script's end

  // A command of the language as its reference writes it: the name, and its forms.
  struct Usage {
    std::string_view name;
    std::string_view usage;  // the forms, separated by " | "
  };
  // Every command that every front end knows, then the blocks' words, in the reference's
  // order.
  static std::vector<Usage> Commands();

  Script(ScriptWorld world, std::ostream& out, std::ostream& errors);

  void AddCommand(std::string name, Command command);
  // Runs the script to its end: 0 when every expect held, 1 when one failed, 2 for a
  // script error or a script that cannot be read, which stop the run at once, kStopped when
  // the front end stopped first. `path` is the script's file, beside which its includes are
  // found; empty for standard input, whose includes are found from the current folder.
  int Run(std::istream& in, const std::string& path = {});
  // Reads one line of the main script and runs what it completes: a command at once, a
  // block at its end; false for a script error (already reported) or a stop.
  bool RunLine(const std::string& line);
  int exit_code() const { return failed_ ? 1 : 0; }
  // The line of the main script being run, or read last, counted from 1; while a `do` at
  // that line runs its steps, the `do`'s line.
  long long line_number() const { return main_line_; }
  // How included files are opened (by default from the disk).
  void set_opener(Includes::Opener opener) {
    opener_ = std::move(opener);
    includes_ = Includes({}, opener_);
  }
  // The most lines that one block at the top of the script may run (kMostLinesOfABlock).
  void set_most_lines_of_a_block(long long lines) { most_lines_ = lines; }

 private:
  using Handler = bool (Script::*)(const std::vector<Token>& words, const std::string& line,
                                   std::string* error);
  struct Row {
    std::string_view name;
    std::string_view usage;
    Handler handler;
  };
  static const Row kRows[];

  // Reading and running the blocks (script_blocks.cpp). Each reports its own script error.
  bool ReadLines(std::istream& in, const std::string* file, long long* number, BlockReader& reader);
  bool Read(ScriptLine line, BlockReader& reader);
  bool Take(ScriptItem item);
  bool Include(const ScriptLine& line, const std::string& file);
  bool RunItem(const ScriptItem& item);
  bool RunItems(const std::vector<ScriptItem>& items);
  bool Fail(const ScriptLine& line, const std::string& message);
  // Where a line stands, as its errors and failed expects begin: "line N" in the main
  // script, "line N of FILE" in an included one, and the `do` lines that led there.
  std::string Where(const ScriptLine& line) const;
  // Starts the bounds of a block run at the top of the script (none runs yet); true.
  bool StartBlock(const std::string& what);
  // Counts `count` frames against the block's bound.
  bool TakeFrames(long long count, std::string* error);

  bool Execute(const ScriptLine& line, std::string* error);
  // The usage of the command being run, as an error.
  bool UsageError(std::string* error) const;
  bool WantWords(const std::vector<Token>& words, std::size_t count, std::string* error) const;
  // Runs one frame; false when the front end stopped.
  bool Step();
  bool Frames(long long count, std::string* error);
  bool Point(const std::vector<Token>& words, std::size_t* at, float* x, float* y,
             std::string* error);
  bool Condition(const std::vector<Token>& words, const std::string& line, bool until,
                 std::string* error);

  // The commands, one handler each.
  bool Dt(const std::vector<Token>& words, const std::string& line, std::string* error);
  bool Frame(const std::vector<Token>& words, const std::string& line, std::string* error);
  bool Wait(const std::vector<Token>& words, const std::string& line, std::string* error);
  bool Until(const std::vector<Token>& words, const std::string& line, std::string* error);
  bool Load(const std::vector<Token>& words, const std::string& line, std::string* error);
  bool Press(const std::vector<Token>& words, const std::string& line, std::string* error);
  bool Tap(const std::vector<Token>& words, const std::string& line, std::string* error);
  bool TouchCommand(const std::vector<Token>& words, const std::string& line, std::string* error);
  bool KeyCommand(const std::vector<Token>& words, const std::string& line, std::string* error);
  bool Click(const std::vector<Token>& words, const std::string& line, std::string* error);
  bool Call(const std::vector<Token>& words, const std::string& line, std::string* error);
  bool RandomCommand(const std::vector<Token>& words, const std::string& line, std::string* error);
  bool Ads(const std::vector<Token>& words, const std::string& line, std::string* error);
  bool StoreCommand(const std::vector<Token>& words, const std::string& line, std::string* error);
  bool HistoryCommand(const std::vector<Token>& words, const std::string& line, std::string* error);
  bool TodayCommand(const std::vector<Token>& words, const std::string& line, std::string* error);
  bool Mark(const std::vector<Token>& words, const std::string& line, std::string* error);
  bool SettingCommand(const std::vector<Token>& words, const std::string& line, std::string* error);
  bool InputCommand(const std::vector<Token>& words, const std::string& line, std::string* error);
  bool Print(const std::vector<Token>& words, const std::string& line, std::string* error);
  bool Expect(const std::vector<Token>& words, const std::string& line, std::string* error);
  bool Do(const std::vector<Token>& words, const std::string& line, std::string* error);

  ScriptWorld world_;
  std::ostream& out_;
  std::ostream& errors_;
  std::map<std::string, Command> extra_;
  float frame_time_;
  long long line_number_ = 0;  // the main script's lines read
  long long main_line_ = 0;
  bool failed_ = false;
  bool stopped_ = false;
  const Row* running_ = nullptr;  // the command being run

  BlockReader reader_;  // the main script's blocks
  Includes::Opener opener_ = Includes::OpenFile;
  Includes includes_;
  std::map<std::string, ScriptItem> steps_;
  std::size_t steps_bytes_ = 0;           // what the steps hold together
  int depth_ = 0;                         // the repeats and `do` lines running in one another
  const ScriptLine* at_ = nullptr;        // the line being run
  std::vector<const ScriptLine*> calls_;  // the `do` lines running, outermost first
  // The block run at the top of the script ("the repeat at line 3"; empty: none), and the
  // frames and lines it may still run.
  std::string block_;
  long long block_frames_ = 0;
  long long block_lines_ = 0;
  long long most_lines_ = kMostLinesOfABlock;
};
