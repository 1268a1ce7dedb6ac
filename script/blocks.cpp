/*
 * Gathers script lines into a tree of items, using a stack of the blocks still open. Next looks at
 * a line's first word: a repeat or steps goes to Open, which pushes it, an end goes to Close,
 * which pops the innermost block, and other lines join the innermost body or, with nothing open,
 * are handed on at once. A closed block moves into the one around it, and only the outermost is
 * handed to the caller. Finish, asked after the last line, reports a block left open.
 */
#include "script/blocks.h"

#include <optional>

namespace {

enum class Word { kRepeat, kEnd, kSteps, kInclude };

struct Row {
  Word word;
  BlockReader::Form form;
};

// The reference lists them in this order, after the commands.
const Row kRows[] = {
    {Word::kRepeat, {"repeat", "repeat N"}},
    {Word::kEnd, {"end", "end"}},
    {Word::kSteps, {"steps", "steps NAME"}},
    {Word::kInclude, {"include", "include FILE"}},
};

// Needs at least one word. A quoted word never matches, so a line starting with "end" in quotes is
// an ordinary command. The result points into the static table and stays valid after the line is
// moved.
const Row* RowOf(const std::vector<Token>& words) {
  for (const Row& row : kRows) {
    if (!words[0].quoted && words[0].text == row.form.name) return &row;
  }
  return nullptr;
}

BlockReader::Read Usage(const Row& row, std::string* error) {
  *error = "usage: " + std::string(row.form.usage);
  return BlockReader::Read::kError;
}

// How often `repeat` runs its lines, or nothing with `error` saying why.
std::optional<long long> Times(const Token& word, std::string* error) {
  const auto times = ParseInteger(word.text);
  // Zero passes, so `repeat 0` is a valid block whose lines run no times.
  if (!times || *times < 0) {
    *error = "repeat takes a whole number of times, not " + word.text;
    return std::nullopt;
  }
  if (*times > kMostRepeats) {
    *error = "repeat runs its lines at most " + std::to_string(kMostRepeats) + " times, not " +
             word.text;
    return std::nullopt;
  }
  return times;
}

// The bytes that a line takes in a block: its text, and each word's (a line of many short words
// takes many times its length).
std::size_t BytesOf(const ScriptLine& line) {
  std::size_t bytes = line.text.size();
  for (const Token& word : line.words) bytes += sizeof(Token) + word.text.size();
  return bytes;
}

// "the repeat" or "steps NAME", as an error names an open block.
std::string Named(const ScriptItem& block) {
  return block.kind == ScriptItem::kRepeat ? "the repeat" : "steps " + block.name;
}

}  // namespace

const std::vector<BlockReader::Form>& BlockReader::Forms() {
  static const std::vector<Form> forms = [] {
    std::vector<Form> all;
    for (const Row& row : kRows) all.push_back(row.form);
    return all;
  }();
  return forms;
}

BlockReader::Read BlockReader::Next(ScriptLine line, ScriptItem* complete, std::string* error) {
  const Row* row = RowOf(line.words);
  if (row && row->word == Word::kEnd) {
    // Handled before the limits below, so an `end` adds to neither the lines nor the bytes, and a
    // block that is exactly full can still be closed.
    if (line.words.size() != 1) return Usage(*row, error);
    return Close(complete, error);
  }
  // Counts only while a block is open, nested opening lines included. The totals belong to the
  // outermost block, which is why the error names the front of the stack: its 100,000th line is
  // taken and the next one refused.
  if (!open_.empty() && ++lines_ > kLongestBlock) {
    *error = Named(open_.front()) + " holds more than " + std::to_string(kLongestBlock) + " lines";
    return Read::kError;
  }
  if (!open_.empty() && (bytes_ += BytesOf(line)) > kLargestBlock) {
    *error =
        Named(open_.front()) + " holds more than " + std::to_string(kLargestBlock >> 20) + " MB";
    return Read::kError;
  }
  ScriptItem item;
  item.line = std::move(line);
  // Read from the item, because `line` has just been moved from.
  const std::vector<Token>& words = item.line.words;
  if (row && row->word == Word::kRepeat) {
    if (words.size() != 2) return Usage(*row, error);
    const auto times = Times(words[1], error);
    if (!times) return Read::kError;
    item.kind = ScriptItem::kRepeat;
    item.times = *times;
    return Open(std::move(item), error);
  }
  if (row && (row->word == Word::kSteps || row->word == Word::kInclude)) {
    if (!open_.empty()) {
      *error = std::string(row->word == Word::kSteps ? "a steps block" : "an include") +
               " stands at the top of a file, not inside " + Named(open_.back());
      return Read::kError;
    }
    if (words.size() != 2) return Usage(*row, error);
    item.name = words[1].text;
    if (row->word == Word::kSteps) {
      item.kind = ScriptItem::kSteps;
      return Open(std::move(item), error);
    }
    item.kind = ScriptItem::kInclude;
  }
  // Only plain commands get here with a block open, as an include inside one was refused above. An
  // include at the top falls through and is complete in one line.
  if (!open_.empty()) {
    open_.back().body.push_back(std::move(item));
    return Read::kMore;
  }
  *complete = std::move(item);
  return Read::kComplete;
}

BlockReader::Read BlockReader::Open(ScriptItem item, std::string* error) {
  if (open_.size() >= static_cast<std::size_t>(kDeepestNesting)) {
    *error = "blocks nest at most " + std::to_string(kDeepestNesting) + " deep";
    return Read::kError;
  }
  // Must run before the push, while an empty stack still marks the outermost block. Its opening
  // line counts in bytes but not in lines; a nested block's opening line was already counted in
  // Next.
  if (open_.empty()) {
    lines_ = 0;
    bytes_ = BytesOf(item.line);
  }
  open_.push_back(std::move(item));
  return Read::kMore;
}

BlockReader::Read BlockReader::Close(ScriptItem* complete, std::string* error) {
  if (open_.empty()) {
    *error = "end without a repeat or steps to end";
    return Read::kError;
  }
  ScriptItem block = std::move(open_.back());
  open_.pop_back();
  if (!open_.empty()) {
    // Still kMore, as the enclosing block is open: of two nested repeats, the first `end` gives
    // kMore and the second kComplete.
    open_.back().body.push_back(std::move(block));
    return Read::kMore;
  }
  // Set for the outermost block alone, with the nested ones' bytes included; a nested item's own
  // `bytes` stays 0.
  block.bytes = bytes_;
  *complete = std::move(block);
  return Read::kComplete;
}

// Names the innermost open block, the one that the next `end` would have closed. `opening` points
// into the reader's stack, so it is good only until the reader changes or goes away.
bool BlockReader::Finish(const ScriptLine** opening, std::string* error) const {
  if (open_.empty()) return true;
  *opening = &open_.back().line;
  *error = Named(open_.back()) + " has no end before the end of the file";
  return false;
}
