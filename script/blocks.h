#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "script/tokens.h"

// The runner's blocks: `repeat N` ... `end` runs the lines between N times, `steps NAME` ...
// `end` keeps them under a name for `do NAME`, and `include FILE` reads the steps of another
// file. A reader gathers a file's blocks from its lines, one line at a time, and hands on each
// thing that stands at the top of the file once it is whole.

// The most times a repeat runs its lines.
inline constexpr long long kMostRepeats = 10'000;
// The most lines a block may hold, the blocks inside it counted: an input that never ends its
// block is a script error, not a memory that fills.
inline constexpr long long kLongestBlock = 100'000;
// How deep blocks may nest in a file, and repeats and `do` lines in one another as they run:
// deeper ones are a script error that names the line, not a stack that overflows.
inline constexpr int kDeepestNesting = 100;
// The most bytes a block may hold, its lines and their words counted, and the steps of a
// script together: long lines fill a block's bound before they fill the memory.
inline constexpr std::size_t kLargestBlock = std::size_t{16} << 20;
inline constexpr std::size_t kLargestSteps = std::size_t{64} << 20;
// The most lines that one block run at the top of a script (a repeat, a do) may run, those of
// its nested repeats and steps counted: repeats nested deep around lines that run no frame
// are a script error, not a run without end.
inline constexpr long long kMostLinesOfABlock = 1'000'000;

// A line of a script as it was read, split into its words, with where it stands.
struct ScriptLine {
  const std::string* file = nullptr;  // the included file it comes from; null: the main script
  long long number = 0;               // counted from 1 in its file
  std::string text;
  std::vector<Token> words;
};

// What stands in a file or in a block: a command line, a repeat with its lines, a steps block
// with its lines, or an include.
struct ScriptItem {
  enum Kind { kLine, kRepeat, kSteps, kInclude };
  Kind kind = kLine;
  ScriptLine line;               // the line itself; for a block, its opening line
  long long times = 0;           // how often a repeat runs its lines
  std::string name;              // a steps block's name; the file an include names
  std::vector<ScriptItem> body;  // a block's lines, in order
  std::size_t bytes = 0;         // what a block at the top of its file holds, in bytes
};

class BlockReader {
 public:
  // The words of the blocks as the reference writes them: the name and its form.
  struct Form {
    std::string_view name;
    std::string_view usage;
  };
  static const std::vector<Form>& Forms();

  enum class Read {
    kMore,      // the line went into a block that is still open
    kComplete,  // `complete` holds what stands at the top of the file
    kError,     // `error` says what is wrong with the line
  };
  // Takes the file's next line that is neither blank nor a comment.
  Read Next(ScriptLine line, ScriptItem* complete, std::string* error);
  // At the end of the file: false while a block is open, with `error` saying which and
  // `opening` its first line.
  bool Finish(const ScriptLine** opening, std::string* error) const;

 private:
  Read Open(ScriptItem block, std::string* error);
  Read Close(ScriptItem* complete, std::string* error);

  std::vector<ScriptItem> open_;  // the blocks being read, outermost first
  long long lines_ = 0;           // the lines that the outermost open block holds
  std::size_t bytes_ = 0;         // and the bytes
};
