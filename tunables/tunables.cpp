/*
 * Reads arguments into typed values by a table of rows, and writes that table out as help. ReadAt
 * handles one argument: it finds the row, takes the value from the same or the next argument, has
 * Parse check it and stores it under the row. ReadTunables stops at the first error or ending row,
 * while ReadEveryTunable goes on and gathers all problems. The getters look a value up by the type
 * that Parse stored, and use the row's default, or an empty value, when there is none.
 */
#include "tunables/tunables.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "numbers/numbers.h"

namespace {

// As wide as the widest lines of the help that the front ends write themselves (the keys).
constexpr std::size_t kHelpWidth = 88;

std::string Flag(const Tunable& row) { return "--" + std::string(row.name); }

std::string WholeText(double value) { return std::to_string(static_cast<long long>(value)); }
std::string SecondsText(double value) { return FormatNumber(static_cast<float>(value)); }

// The bounds are doubles, so the value is compared as one; a `most` of kNoMost is infinity and
// rejects nothing. Both sides of a size pass through here too.
std::optional<std::int64_t> Whole(const Tunable& row, std::string_view text) {
  const std::optional<long long> value = ParseInteger(text);
  if (!value || static_cast<double>(*value) < row.least || static_cast<double>(*value) > row.most) {
    return std::nullopt;
  }
  return *value;
}

// Infinity has no whole-number form, so an open range is worded apart and `most` is not converted.
std::string WholeRange(const Tunable& row) {
  return row.most == kNoMost ? WholeText(row.least) + " or above"
                             : "from " + WholeText(row.least) + " to " + WholeText(row.most);
}

// Reads `text` as the row's value. For one it does not take, `takes` says what the row takes,
// as the message puts it ("a whole number 0 or above").
bool Parse(const Tunable& row, std::string_view text, Tunables::Value* value, std::string* takes) {
  // On failure `*value` is left untouched; on success `*takes` is.
  switch (row.type) {
    case TunableType::kYesNo:
      if (text == "yes" || text == "no") {
        *value = text == "yes";
        return true;
      }
      *takes = "yes or no";
      return false;
    case TunableType::kWhole:
      if (const std::optional<std::int64_t> whole = Whole(row, text)) {
        *value = *whole;
        return true;
      }
      *takes = "a whole number " + WholeRange(row);
      return false;
    case TunableType::kSeconds: {
      const std::optional<double> seconds = ParseDouble(text);
      if (seconds && *seconds > row.most) {
        *takes = "at most " + SecondsText(row.most) + " seconds";
        return false;
      }
      // A lower bound of 0 is not worth naming: with `least` 0, "-1" passes by here and gets the
      // plain "a number of seconds" below, while with `least` 2, "1" is told the bound.
      if (seconds && *seconds < row.least && row.least > 0.0) {
        *takes = "at least " + SecondsText(row.least) + " seconds";
        return false;
      }
      if (!seconds || *seconds < row.least) {
        *takes = "a number of seconds";
        return false;
      }
      *value = *seconds;
      return true;
    }
    case TunableType::kSize: {
      // "800x600" splits into "800" and "600". The height is read only when the width was good, so
      // testing the height alone covers both.
      const std::size_t x = text.find('x');
      const std::optional<std::int64_t> width =
          x == std::string_view::npos ? std::nullopt : Whole(row, text.substr(0, x));
      const std::optional<std::int64_t> height =
          width ? Whole(row, text.substr(x + 1)) : std::nullopt;
      if (height) {
        *value = TunableSize{*width, *height};
        return true;
      }
      *takes = "WIDTHxHEIGHT, each from " + WholeText(row.least) + " to " + WholeText(row.most) +
               " pixels";
      return false;
    }
    case TunableType::kText:
      *value = std::string(text);
      return true;
    // ReadAt stores these rows' values itself and returns before it would call Parse.
    case TunableType::kSwitch:
    case TunableType::kEnd:
      break;
  }
  return false;
}

// A letter other than 0 decides alone and the name is ignored; otherwise only the name counts. The
// first matching row wins.
const Tunable* Named(std::span<const Tunable> rows, std::string_view name, char letter) {
  for (const Tunable& row : rows) {
    if (letter ? row.letter == letter : row.name == name) return &row;
  }
  return nullptr;
}

// One step of the reading: the argument at `*at`, with its value; `*at` is left on the last
// argument taken.
struct Step {
  // kOperand is an argument that is no option; kEnded means that a kEnd row was read. `row` stays
  // null for an operand and for an unknown option.
  enum class Kind { kRead, kOperand, kEnded, kBad } kind = Kind::kRead;
  const Tunable* row = nullptr;
  std::string error;
};

Step ReadAt(std::span<const Tunable> rows, std::span<const std::string> args, std::size_t* at,
            Tunables& values) {
  const std::string& arg = args[*at];
  const bool long_name = arg.starts_with("--");
  // A letter option is exactly two characters, so letters can't be joined, nor a value attached:
  // "-abc" is reported as unknown.
  const bool letter = !long_name && arg.size() == 2 && arg[0] == '-';
  if (!long_name && !letter) {
    // A lone "-" is an operand too: standard input, by custom.
    if (arg.size() > 1 && arg[0] == '-')
      return {Step::Kind::kBad, nullptr, "unknown option " + arg};
    return {Step::Kind::kOperand, nullptr, {}};
  }
  const std::size_t equals = long_name ? arg.find('=') : std::string::npos;
  // In "--size=800x600" the equals sign is at 6, so the name is the 4 characters from 2, "size".
  // For "-h" the name comes out empty, and Named goes by the letter.
  const std::string_view name =
      std::string_view(arg).substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
  const Tunable* row = Named(rows, name, letter ? arg[1] : 0);
  if (!row) return {Step::Kind::kBad, nullptr, "unknown option " + arg.substr(0, equals)};
  // These rows must be handled before the value is looked for, or a switch would swallow the
  // argument after it.
  if (row->type == TunableType::kSwitch || row->type == TunableType::kEnd) {
    if (equals != std::string::npos) return {Step::Kind::kBad, row, Flag(*row) + " takes no value"};
    values.Set(*row, true);
    return {row->type == TunableType::kEnd ? Step::Kind::kEnded : Step::Kind::kRead, row, {}};
  }
  std::string_view text;
  if (equals != std::string::npos) {
    text = std::string_view(arg).substr(equals + 1);
  } else if (*at + 1 < args.size()) {
    // Moves `*at` onto the value, so that the caller's loop does not read it again as an argument.
    // The next argument is taken whatever it starts with, which lets a negative number through to
    // Parse.
    text = args[++*at];
  }
  // Catches "--name=", an empty next argument and an option that comes last, all with one message.
  if (text.empty()) return {Step::Kind::kBad, row, Flag(*row) + " needs a value"};
  Tunables::Value value;
  std::string takes;
  if (!Parse(*row, text, &value, &takes)) {
    return {Step::Kind::kBad, row, Flag(*row) + " takes " + takes + ", not " + std::string(text)};
  }
  values.Set(*row, std::move(value));
  return {Step::Kind::kRead, row, {}};
}

// The default and the range that --help adds to a row's own line.
std::string DefaultAndRange(const Tunable& row) {
  switch (row.type) {
    case TunableType::kYesNo:
      return row.fallback != 0.0 ? " (default yes)" : " (default no)";
    case TunableType::kWhole:
    case TunableType::kSeconds: {
      // Both functions have the same signature, so the choice gives one pointer for the default
      // and the bounds.
      const auto text = row.type == TunableType::kWhole ? WholeText : SecondsText;
      std::string range;
      // A lower bound of 0 goes unsaid unless it is the only thing to say about nothing: a whole
      // number with default 3 reads "(default 3)" for 0 and up, and "(default 3, from 1 to 9)" for
      // 1 to 9.
      if (row.least != 0.0 && row.most != kNoMost) {
        range = ", from " + text(row.least) + " to " + text(row.most);
      } else if (row.most != kNoMost) {
        range = ", at most " + text(row.most);
      } else if (row.least != 0.0) {
        range = ", " + text(row.least) + " or above";
      }
      return " (default " + text(row.fallback) + range + ")";
    }
    default:
      return "";
  }
}

std::string_view Placeholder(const Tunable& row) {
  switch (row.type) {
    case TunableType::kYesNo:
      return "yes|no";
    case TunableType::kWhole:
      return "N";
    case TunableType::kSeconds:
      return "SECONDS";
    case TunableType::kSize:
      return "WxH";
    // A text row without a placeholder, like a switch, is listed by its name alone.
    default:
      return row.placeholder;
  }
}

// The help row gives "--help, -h"; a whole number named "count" gives "--count N".
std::string NameWithValue(const Tunable& row) {
  std::string text = Flag(row);
  if (row.letter) text += std::string(", -") + row.letter;
  if (const std::string_view value = Placeholder(row); !value.empty()) {
    text += " " + std::string(value);
  }
  return text;
}

}  // namespace

// Stores only the kinds whose default is a number or yes/no. The others stay absent, and their
// getters give off, empty or 0x0 for an absent row.
Tunables Tunables::DefaultsOf(std::span<const Tunable> rows) {
  Tunables values;
  for (const Tunable& row : rows) {
    switch (row.type) {
      case TunableType::kYesNo:
        values.Set(row, row.fallback != 0.0);
        break;
      case TunableType::kWhole:
        values.Set(row, static_cast<std::int64_t>(row.fallback));
        break;
      case TunableType::kSeconds:
        values.Set(row, row.fallback);
        break;
      default:
        break;  // off, empty, 0x0: as a row that is not there
    }
  }
  return values;
}

template <class T>
const T* Tunables::Find(const Tunable& row) const {
  const auto found = values_.find(row.name);
  // get_if gives null for a value of another type, so a getter that does not suit the row's type
  // acts as if the row had not been given.
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

bool Tunables::On(const Tunable& row) const {
  const bool* value = Find<bool>(row);
  // Only a yes/no row's default counts here; a switch that was not given is off whatever its
  // `fallback` says.
  return value ? *value : row.type == TunableType::kYesNo && row.fallback != 0.0;
}

std::int64_t Tunables::Whole(const Tunable& row) const {
  const std::int64_t* value = Find<std::int64_t>(row);
  return value ? *value : static_cast<std::int64_t>(row.fallback);
}

double Tunables::Seconds(const Tunable& row) const {
  const double* value = Find<double>(row);
  return value ? *value : row.fallback;
}

const std::string& Tunables::Text(const Tunable& row) const {
  // The getter returns a reference, so the empty text has to outlive the call.
  static const std::string kNone;
  const std::string* value = Find<std::string>(row);
  return value ? *value : kNone;
}

TunableSize Tunables::Size(const Tunable& row) const {
  const TunableSize* value = Find<TunableSize>(row);
  return value ? *value : TunableSize{};
}

// Values stored and operands gathered before an error or an ending row are kept, so `values` may
// be partly filled on return.
TunablesRead ReadTunables(std::span<const Tunable> rows, std::span<const std::string> args,
                          Tunables& values) {
  TunablesRead read;
  for (std::size_t at = 0; at < args.size(); ++at) {
    // ReadAt may step `at` forward: for "--count 5 file" it leaves `at` on 1, and the loop goes on
    // with "file" at 2.
    Step step = ReadAt(rows, args, &at, values);
    switch (step.kind) {
      case Step::Kind::kRead:
        break;
      case Step::Kind::kOperand:
        read.operands.push_back(args[at]);
        break;
      case Step::Kind::kEnded:
        read.ended = step.row;
        return read;
      case Step::Kind::kBad:
        read.error = std::move(step.error);
        return read;
    }
  }
  return read;
}

// An ending row does not stop this reading. An unknown option takes no value, so "--nope 5" gives
// two problems: the unknown option and the unexpected argument 5.
std::vector<std::string> ReadEveryTunable(std::span<const Tunable> rows,
                                          std::span<const std::string> args, Tunables& values) {
  std::vector<std::string> problems;
  for (std::size_t at = 0; at < args.size(); ++at) {
    Step step = ReadAt(rows, args, &at, values);
    if (step.kind == Step::Kind::kBad) problems.push_back(std::move(step.error));
    if (step.kind == Step::Kind::kOperand) problems.push_back("unexpected argument " + args[at]);
  }
  return problems;
}

TunableHelp HelpOf(const Tunable& row) {
  return {NameWithValue(row), std::string(row.help) + DefaultAndRange(row)};
}

std::string TunablesHelp(std::span<const Tunable> rows) {
  std::size_t column = 0;
  // The 4 are the two spaces before a name and at least two after it: with "--help, -h" the
  // widest, at 10 characters, the words start at column 14.
  for (const Tunable& row : rows) column = std::max(column, NameWithValue(row).size() + 4);
  std::string help;
  for (const Tunable& row : rows) {
    const auto [name, words] = HelpOf(row);
    std::string line = "  " + name;
    std::size_t at = 0;
    while (at < words.size()) {
      // On the first line this pads the name; on the following ones `line` is empty, so it makes
      // the whole indent.
      line.resize(column, ' ');
      // As many words as fit, and at least one.
      std::size_t end = words.size();
      if (column + (end - at) > kHelpWidth) {
        // The space itself may fall just past the width, since it is not printed: with column 14,
        // up to 74 characters fit.
        end = words.rfind(' ', at + (kHelpWidth - column));
        // No space within reach means a word longer than the column; it is kept whole and runs
        // over the width.
        if (end == std::string::npos || end <= at) end = words.find(' ', at);
        if (end == std::string::npos) end = words.size();
      }
      help += line + words.substr(at, end - at) + '\n';
      line.clear();
      // Skips the space at which the line was broken, so the next one does not start with it.
      at = end < words.size() ? end + 1 : end;
    }
    // The loop above does not run for empty words, so the name is written here.
    if (words.empty()) help += line + '\n';
  }
  return help;
}
