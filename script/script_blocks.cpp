// Reading a script into its blocks and running them: repeats, steps and their `do` lines,
// includes, and where an error stands.

#include <algorithm>
#include <istream>
#include <ostream>

#include "script/script.h"
#include "script/script_source.h"

namespace {

std::string Location(const ScriptLine& line) {
  std::string where = "line " + std::to_string(line.number);
  if (line.file) where += " of " + *line.file;
  return where;
}

// An error line quotes a word up to this many bytes, and shows a longer one by its start.
constexpr std::size_t kLongestQuotedWord = 200;
// Must stay below kLongestQuotedWord: ShortWords reads the byte this far into a word, and only
// does so for words longer than that limit.
constexpr std::size_t kQuotedStart = 60;

// The message with each of its words that is longer than kLongestQuotedWord cut to its start
// (never inside a character of UTF-8) and its size.
std::string ShortWords(const std::string& message) {
  std::string shown;
  std::size_t at = 0;
  while (at < message.size()) {
    // The last word has no separator after it, so find_first_of gives npos and min turns that into
    // the message's end.
    const std::size_t end = std::min(message.find_first_of(" \n", at), message.size());
    if (end - at <= kLongestQuotedWord) {
      shown.append(message, at, end - at);
    } else {
      // The 60th byte may fall inside a character. Continuation bytes begin with the bits 10, so
      // stepping back over them reaches the character's first byte, and the whole character is
      // left out: one held by bytes 59 and 60 moves the cut to 59.
      std::size_t cut = at + kQuotedStart;
      while ((static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80) --cut;
      shown.append(message, at, cut - at);
      // The size is the whole word's, not that of the part left out: a 250-byte word shows its
      // start and "(250 bytes)".
      shown += "… (" + std::to_string(end - at) + " bytes)";
    }
    if (end < message.size()) shown += message[end];
    at = end + 1;
  }
  return shown;
}

// Runs while a repeat or a `do` runs inside the others: false past kDeepestNesting.
class Nested {
 public:
  // The count includes this level before too_deep is asked, and the destructor takes it back on
  // every way out, a refused level's too.
  explicit Nested(int& depth) : depth_(depth) { ++depth_; }
  ~Nested() { --depth_; }
  Nested(const Nested&) = delete;
  Nested& operator=(const Nested&) = delete;
  bool too_deep() const { return depth_ > kDeepestNesting; }

 private:
  int& depth_;
};

std::string TooDeep() {
  return "repeats and do lines run inside one another at most " + std::to_string(kDeepestNesting) +
         " deep";
}

ScriptLine LineAt(const std::string* file, long long number, std::string text = {}) {
  ScriptLine line;
  line.file = file;
  line.number = number;
  line.text = std::move(text);
  return line;
}

}  // namespace

// Only the includes start afresh here; the steps, the line count and a failed expect carry over
// from lines run earlier on the same Script.
int Script::Run(std::istream& in, const std::string& path) {
  includes_ = Includes(path, opener_);
  if (!ReadLines(in, nullptr, &line_number_, reader_)) return stopped_ ? kStopped : 2;
  return exit_code();
}

// An unfinished block waits in reader_ between calls, so a repeat may arrive one line per call and
// runs with the call that completes it.
bool Script::RunLine(const std::string& line) {
  return Read(LineAt(nullptr, ++line_number_, line), reader_);
}

bool Script::ReadLines(std::istream& in, const std::string* file, long long* number,
                       BlockReader& reader) {
  const std::string what = file ? "the included file" : "the script";
  std::string text;
  while (true) {
    switch (ReadScriptLine(in, &text)) {
      case LineRead::kLine:
        // The number goes up only once a line has been read, so the failures below name *number +
        // 1, the line that could not be.
        if (!Read(LineAt(file, ++*number, text), reader)) return false;
        break;
      case LineRead::kEnd: {
        const ScriptLine* opening = nullptr;
        std::string error;
        // When Finish refuses the end of the input, the error stands at the line it hands back,
        // not at the last line read.
        return reader.Finish(&opening, &error) || Fail(*opening, error);
      }
      case LineRead::kTooLong:
        return Fail(LineAt(file, *number + 1),
                    "cannot read " + what + ": the line is longer than " +
                        std::to_string(kLongestScriptLine) + " bytes (1 MB)");
      case LineRead::kUnreadable:
        return Fail(LineAt(file, *number + 1), "cannot read " + what);
    }
  }
}

bool Script::Read(ScriptLine line, BlockReader& reader) {
  // Lines of an included file leave main_line_ alone, so it keeps naming the main script's line
  // while the include is read.
  if (!line.file) main_line_ = line.number;
  if (IsCommentOrBlank(line.text)) return true;
  std::string error;
  if (!Tokenize(line.text, &line.words, &error)) return Fail(line, error);
  // The line is moved into the reader below, so its place is copied first for an error that the
  // reader may report.
  const ScriptLine where = LineAt(line.file, line.number);
  ScriptItem item;
  switch (reader.Next(std::move(line), &item, &error)) {
    case BlockReader::Read::kMore:
      return true;
    case BlockReader::Read::kError:
      return Fail(where, error);
    case BlockReader::Read::kComplete:
      return Take(std::move(item));
  }
  return true;
}

// Items take effect in reading order. Steps must be stored before a `do` that names them runs, but
// a `do` inside steps is looked up only when it runs, so it may name steps defined further down.
bool Script::Take(ScriptItem item) {
  switch (item.kind) {
    case ScriptItem::kSteps: {
      const auto defined = steps_.find(item.name);
      if (defined != steps_.end()) {
        return Fail(item.line, "steps named " + item.name + " are defined already, at " +
                                   Location(defined->second.line));
      }
      // The sum covers the steps of the main script and its includes together, so many small ones
      // meet the same bound as a single large one.
      if ((steps_bytes_ += item.bytes) > kLargestSteps) {
        return Fail(item.line, "the steps of the script hold more than " +
                                   std::to_string(kLargestSteps >> 20) + " MB");
      }
      // Map entries keep their address when others are added, so pointers to the lines of stored
      // steps, as at_ and calls_ hold, stay valid.
      std::string name = item.name;
      steps_.emplace(std::move(name), std::move(item));
      return true;
    }
    case ScriptItem::kInclude:
      return Include(item.line, item.name);
    case ScriptItem::kLine:
    case ScriptItem::kRepeat:
      if (item.line.file) {
        return Fail(item.line, "an included file holds only steps, includes and comments, not " +
                                   item.line.words[0].text);
      }
      return RunItem(item);
  }
  return true;
}

bool Script::Include(const ScriptLine& line, const std::string& file) {
  const std::string path = includes_.Beside(line.file, file);
  std::unique_ptr<std::istream> in;
  const std::string* name = nullptr;
  std::string error;
  switch (includes_.Start(path, &in, &name, &error)) {
    // A file read before counts as success and is not read again, since a second reading would
    // define its steps twice and fail.
    case Includes::Enter::kReadBefore:
      return true;
    case Includes::Enter::kRefused:
      return Fail(line, error);
    case Includes::Enter::kRead:
      break;
  }
  // Each included file has its own reader, so a block cannot open in one file and end in another.
  BlockReader reader;
  long long number = 0;
  if (!ReadLines(*in, name, &number, reader)) return false;
  includes_.Done();
  return true;
}

bool Script::RunItem(const ScriptItem& item) {
  if (item.kind == ScriptItem::kRepeat) {
    const Nested nested(depth_);
    if (nested.too_deep()) return Fail(item.line, TooDeep());
    // Only the outermost repeat or `do` starts the bounds. Those inside find block_ set and draw
    // on the same allowance: 1000 times 1000 runs of one line use up 1,000,000 lines.
    const bool top = block_.empty() && StartBlock("the repeat at " + Location(item.line));
    bool ran = true;
    for (long long time = 0; ran && time < item.times; ++time) ran = RunItems(item.body);
    // Cleared after a failure too, so that the next line at the top is not counted against a
    // finished block.
    if (top) block_.clear();
    return ran;
  }
  // Counted before the line runs: with 3 lines allowed the count goes to 2, 1 and 0, and the
  // fourth line is refused. Repeats themselves return above and are not counted, but `do` lines
  // within a block are.
  if (!block_.empty() && --block_lines_ < 0) {
    return Fail(item.line, block_ + " runs more than " + std::to_string(most_lines_) + " lines");
  }
  if (calls_.empty() && !item.line.file) main_line_ = item.line.number;
  // A `do` comes back through here for each of its steps' lines, so the outer line is put back
  // afterwards.
  const ScriptLine* outer = at_;
  at_ = &item.line;
  std::string error;
  const bool ran = Execute(item.line, &error);
  at_ = outer;
  // An empty error was said already, by a line of the steps that a `do` ran.
  if (!ran && !stopped_ && !error.empty()) return Fail(item.line, error);
  return ran;
}

bool Script::RunItems(const std::vector<ScriptItem>& items) {
  for (const ScriptItem& item : items) {
    if (!RunItem(item)) return false;
  }
  return true;
}

bool Script::Do(const std::vector<Token>& words, const std::string&, std::string* error) {
  if (!WantWords(words, 2, error)) return false;
  const std::string& name = words[1].text;
  const auto steps = steps_.find(name);
  if (steps == steps_.end()) {
    *error = "no steps named " + name;
    return false;
  }
  // The whole chain is searched, not just the last call: if a runs b and b holds `do a`, the steps
  // a are found in calls_ and refused.
  if (std::any_of(calls_.begin(), calls_.end(),
                  [&](const ScriptLine* call) { return call->words[1].text == name; })) {
    *error = "do " + name + " inside its own steps: steps cannot run themselves";
    return false;
  }
  const Nested nested(depth_);
  if (nested.too_deep()) {
    *error = TooDeep();
    return false;
  }
  const bool top = block_.empty() && StartBlock("do " + name + " at " + Location(*at_));
  // Pushed only after the checks, so an error about this `do` itself does not list it among the
  // lines that led there.
  calls_.push_back(at_);
  const bool ran = RunItems(steps->second.body);
  calls_.pop_back();
  if (top) block_.clear();
  error->clear();
  return ran;
}

// The result is false in every case, so callers can report and stop in one return.
bool Script::Fail(const ScriptLine& line, const std::string& message) {
  errors_ << ShortWords(Where(line) + ": " + message) << '\n';
  return false;
}

std::string Script::Where(const ScriptLine& line) const {
  // The innermost few of a long chain of `do` lines, and how many more led to them.
  constexpr std::size_t kCallsShown = 10;
  std::string where = Location(line);
  std::size_t shown = 0;
  for (auto call = calls_.rbegin(); call != calls_.rend() && shown < kCallsShown; ++call, ++shown) {
    where += (call == calls_.rbegin() ? " (" : ", ") + ("do " + (*call)->words[1].text) + " at " +
             Location(**call);
  }
  if (calls_.size() > shown) where += ", and " + std::to_string(calls_.size() - shown) + " more";
  if (!calls_.empty()) where += ")";
  return where;
}

// `what` must not be empty, since an empty block_ means that no block runs.
bool Script::StartBlock(const std::string& what) {
  block_ = what;
  block_frames_ = kMostFramesOfACommand;
  block_lines_ = most_lines_;
  return true;
}

bool Script::TakeFrames(long long count, std::string* error) {
  if (block_.empty()) return true;
  // The request is granted whole or not at all: with 100 frames left, 100 pass and leave 0, while
  // 101 are refused and leave 100.
  if (count > block_frames_) {
    *error = block_ + " runs more than " + std::to_string(kMostFramesOfACommand) + " frames";
    return false;
  }
  block_frames_ -= count;
  return true;
}
