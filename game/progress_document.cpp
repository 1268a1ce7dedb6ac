/*
 * Writes the player's progress as a JSON document and takes one back whole or not at all. An
 * import first gathers everything into a KeptState, refusing at the first fault, then has the
 * replacer write it, and only after that do the live stores adopt it. An export leaves out the
 * keys and history rows that have a fault and reports how many. Documents come from outside the
 * game, so size and nesting are checked before parsing, and messages quote only short, plain
 * names.
 */
#include "game/progress_document.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "feedback/settings.h"
#include "progress/saved_keys.h"
#include "storage/history.h"
#include "storage/store.h"

using Json = nlohmann::ordered_json;

namespace {

// Export writes this word and import demands it, so changing it would turn away documents already
// exported.
constexpr std::string_view kGame = "sharik";
// A name (of a key, a field, a screen) is quoted in a line only up to this length.
constexpr std::size_t kMostQuotedName = 40;

using Screens = std::set<std::string_view>;

// Decodes each character to its code point, because the byte pattern alone does not show a wrong
// encoding. The bytes c0 af have the right shape for two bytes but decode to 0x2f, below the least
// two-byte value 0x80, and are refused; e2 82 ac gives 0x20ac, above 0x800, and passes.
bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = byte < 0x80           ? 1
                               : (byte >> 5) == 0x6  ? 2
                               : (byte >> 4) == 0xe  ? 3
                               : (byte >> 3) == 0x1e ? 4
                                                     : 0;
    // A stray continuation byte has length 0, and a character cut off by the end of the text is
    // caught here, before the loop below would read past it.
    if (length == 0 || i + length > text.size()) return false;
    // The mask drops the length marker from the first byte: for three bytes, 0x7f >> 3 leaves the
    // low four bits.
    std::uint32_t code = length == 1 ? byte : byte & (0x7f >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next >> 6) != 0x2) return false;
      code = (code << 6) | (next & 0x3f);
    }
    // No overlong forms, no surrogates, nothing beyond Unicode.
    constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) {
      return false;
    }
    i += length;
  }
  return true;
}

// A name as a line may show it: quoted when it is short and plain, else only its length, so
// that no line ever carries a long or unprintable part of a document.
std::string Named(std::string_view name) {
  bool plain = name.size() <= kMostQuotedName;
  // Quotes and backslashes count as not plain, so a name cannot appear to close its own quotation
  // marks.
  for (const char c : name) plain = plain && c >= 0x20 && c <= 0x7e && c != '"' && c != '\\';
  if (plain) return "\"" + std::string(name) + "\"";
  return "a name of " + std::to_string(name.size()) + " bytes";
}

// What a JSON value is, in words, never what it holds.
std::string KindOf(const Json& value) {
  switch (value.type()) {
    case Json::value_t::object:
      return "an object";
    case Json::value_t::array:
      return "a list";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::boolean:
      return "true or false";
    case Json::value_t::null:
      return "null";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "a whole number out of range";
    case Json::value_t::number_float:
      return "a number with a fraction";
    default:
      return "something else";
  }
}

// The last step for a line before a caller gets it: ReadProgress, PutProgress and ExportProgress
// each pass theirs through here.
std::string OneLine(std::string line) {
  if (line.size() > kMostProgressLineBytes) line.resize(kMostProgressLineBytes);
  return line;
}

bool IsInt32(const Json& value) {
  // The parser keeps whole numbers without a minus sign as unsigned, so these are compared as
  // unsigned. Read as signed, 18446744073709551615 would become -1 and pass.
  if (value.is_number_unsigned()) {
    return value.get<std::uint64_t>() <=
           static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
  }
  if (!value.is_number_integer()) return false;
  const std::int64_t number = value.get<std::int64_t>();
  return number >= std::numeric_limits<std::int32_t>::min() &&
         number <= std::numeric_limits<std::int32_t>::max();
}

// A number that a 32-bit float holds without becoming infinite.
bool IsFloat(const Json& value) {
  // Whole numbers are taken too. 1e39 is finite as a double but beyond the float's limit of about
  // 3.4e38, so it is refused before any narrowing.
  if (!value.is_number()) return false;
  const double number = value.get<double>();
  return std::isfinite(number) && std::abs(number) <= std::numeric_limits<float>::max();
}

// Why the game could not take `value` under the key `name`, or null when it can: the one rule
// for what an import takes and what an export writes.
const char* KeyFault(std::string_view name, const Store::Value& value) {
  const std::optional<KeyKind> kind = GameKeyKind(name);
  if (!kind) return "not a key of the game";
  // Compares the variant's position with the kind's number, so the alternatives of Store::Value
  // and the values of KeyKind must stay in the same order.
  if (value.index() != static_cast<std::size_t>(*kind)) return "not of its kind";
  // JSON has no infinity or NaN; the library would write null, which ReadKey refuses for a float
  // key.
  if (const auto* real = std::get_if<float>(&value); real && !std::isfinite(*real)) {
    return "not a finite number";
  }
  // The library's dump throws on a string that is not UTF-8, so one bad value would cost the whole
  // export.
  if (const auto* text = std::get_if<std::string>(&value); text && !IsUtf8(*text)) {
    return "not UTF-8 text";
  }
  return nullptr;
}

// The same for a history row.
const char* RowFault(const HistoryRow& row, const Screens& screens) {
  if (screens.count(row.screen) == 0) return "not a screen of the game";
  if (!std::isfinite(row.result)) return "not a finite result";
  return nullptr;
}

Json ValueJson(const Store::Value& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
  // Widening to double is exact, so narrowing on import gives back the same float: 0.1f is written
  // as 0.10000000149011612.
  if (const auto* real = std::get_if<float>(&value)) return static_cast<double>(*real);
  return std::get<std::string>(value);
}

// The key's value as its kind in the game's catalogue, or an error.
bool ReadKey(const std::string& name, const Json& value, Store::Value* out, std::string* error) {
  const std::optional<KeyKind> kind = GameKeyKind(name);
  if (!kind) {
    *error = Named(name) + " is not a key of the game";
    return false;
  }
  // The general words are replaced below where they would mislead. For an integer key holding
  // 3000000000, the line ends "not a whole number beyond 32 bits".
  std::string held = KindOf(value);
  switch (*kind) {
    case KeyKind::kInt:
      if (IsInt32(value)) {
        *out = value.get<std::int32_t>();
        return true;
      }
      if (value.is_number_integer()) held = "a whole number beyond 32 bits";
      break;
    case KeyKind::kFloat:
      if (IsFloat(value)) {
        *out = static_cast<float>(value.get<double>());
        return true;
      }
      if (value.is_number()) held = "a number beyond a 32-bit float";
      break;
    case KeyKind::kString:
      if (value.is_string()) {
        *out = value.get<std::string>();
        return true;
      }
      if (value.is_number()) held = "a number";
      break;
  }
  // Indexed by the kind's number, so the names must follow the order of KeyKind.
  constexpr const char* kKindNames[] = {"a 32-bit integer", "a number", "a string"};
  *error =
      "key " + Named(name) + " must hold " + kKindNames[static_cast<int>(*kind)] + ", not " + held;
  return false;
}

bool ReadRow(std::size_t index, const Json& row, const Screens& screens, HistoryRow* out,
             std::string* error) {
  // Rows are counted from 1 in messages: index 0 is "history row 1".
  const std::string where = "history row " + std::to_string(index + 1);
  if (!row.is_object()) {
    *error = where + " is not an object";
    return false;
  }
  for (const auto& [field, value] : row.items()) {
    if (field != "screen" && field != "time" && field != "result" && field != "points" &&
        field != "experience") {
      *error = where + " has an unknown field " + Named(field);
      return false;
    }
  }
  // Finds a required field, or writes the error and returns null.
  const auto field = [&](const char* name) -> const Json* {
    const auto found = row.find(name);
    if (found == row.end()) {
      *error = where + " has no \"" + name + "\"";
      return nullptr;
    }
    return &*found;
  };
  // Each lookup runs only if the one before it succeeded. The error therefore names the first
  // missing field and is not overwritten by a later one, and a null `experience` means that one of
  // the five is missing.
  const Json* screen = field("screen");
  const Json* time = screen ? field("time") : nullptr;
  const Json* result = time ? field("result") : nullptr;
  const Json* points = result ? field("points") : nullptr;
  const Json* experience = points ? field("experience") : nullptr;
  if (!experience) return false;
  if (!screen->is_string()) {
    *error = where + ": the screen must be a string, not " + KindOf(*screen);
    return false;
  }
  // Negative times are accepted. An unsigned value above the signed 64-bit maximum is refused,
  // since converting it would change the number.
  if (!time->is_number_integer() ||
      (time->is_number_unsigned() &&
       time->get<std::uint64_t>() >
           static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))) {
    *error = where + ": the time must be a whole number of seconds, not " + KindOf(*time);
    return false;
  }
  if (!IsFloat(*result)) {
    *error = where + ": the result must be a number, not " +
             (result->is_number() ? "one beyond a 32-bit float" : KindOf(*result));
    return false;
  }
  if (!IsInt32(*points) || !IsInt32(*experience)) {
    *error = where + ": points and experience must be 32-bit integers";
    return false;
  }
  *out = {screen->get<std::string>(), time->get<std::int64_t>(),
          static_cast<float>(result->get<double>()), points->get<std::int32_t>(),
          experience->get<std::int32_t>()};
  // The result has already passed IsFloat, so an unknown screen is the only fault RowFault can
  // still find, and the message can name it outright.
  if (RowFault(*out, screens)) {
    *error = where + ": " + Named(out->screen) + " is not a screen of the game";
    return false;
  }
  return true;
}

// The byte at which the text nests deeper than a document may, or npos. Brackets inside
// strings do not count.
std::size_t TooDeepAt(std::string_view text) {
  // Gives the position of the first bracket past the limit; nesting exactly as deep as the limit
  // is allowed. Brackets are not matched by kind here, since the parser refuses mismatched ones
  // afterwards.
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') {
        // Skips the escaped byte, so that \" does not end the string and let the brackets after it
        // count.
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMostProgressDocumentDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string_view::npos;
}

// Reads the whole document into `state`; the kind of fault, with `error`, when it cannot.
ImportResult Read(std::string_view text, const Screens& screens, KeptState* state,
                  std::string* error) {
  // The cheap checks come first: the size before the scan for depth, and both before a tree is
  // built in memory.
  if (text.size() > kMostProgressDocumentBytes) {
    *error = "the document is larger than " +
             std::to_string(kMostProgressDocumentBytes / (1024 * 1024)) + " MB";
    return ImportResult::kNotAProgressFile;
  }
  if (const std::size_t at = TooDeepAt(text); at != std::string_view::npos) {
    *error = "the document nests deeper than " + std::to_string(kMostProgressDocumentDepth) +
             " levels (at byte " + std::to_string(at + 1) + ")";
    return ImportResult::kNotAProgressFile;
  }
  // With exceptions turned off, a syntax error comes back as a discarded value, which must be
  // tested before anything else is asked of the document.
  const Json document = Json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    *error = "not a JSON document (damaged or cut short)";
    return ImportResult::kRefused;
  }
  // The order matters: reading a missing key of a const object is undefined, so `contains` comes
  // before the lookup. Past this point the document is known as this game's, and each later fault
  // is kRefused.
  if (!document.is_object() || !document.contains("game") || document["game"] != kGame) {
    *error = "not a progress document of this game";
    return ImportResult::kNotAProgressFile;
  }
  for (const auto& [field, value] : document.items()) {
    if (field != "game" && field != "version" && field != "keys" && field != "settings" &&
        field != "history") {
      *error = "unknown field " + Named(field);
      return ImportResult::kRefused;
    }
  }
  const auto version = document.find("version");
  if (version == document.end() || !version->is_number_integer() ||
      (!version->is_number_unsigned() && version->get<std::int64_t>() < 1)) {
    *error = "the document has no valid version";
    return ImportResult::kRefused;
  }
  // A huge unsigned version is compared as unsigned, since as a signed number it could turn
  // negative and pass for an old one.
  if (version->is_number_unsigned() ? version->get<std::uint64_t>() > kProgressDocumentVersion
                                    : version->get<std::int64_t>() > kProgressDocumentVersion) {
    *error = "the document is of version " + version->dump() +
             ", made by a newer game; this one reads version " +
             std::to_string(kProgressDocumentVersion);
    return ImportResult::kRefused;
  }
  const auto keys = document.find("keys");
  const auto rows = document.find("history");
  if (keys == document.end() || !keys->is_object()) {
    *error = "the document has no \"keys\" object";
    return ImportResult::kRefused;
  }
  if (rows == document.end() || !rows->is_array()) {
    *error = "the document has no \"history\" list";
    return ImportResult::kRefused;
  }
  // Keys are gathered in `state` alone, so a fault in a later key or row leaves the stores as they
  // were.
  for (const auto& [name, value] : keys->items()) {
    Store::Value read;
    if (!ReadKey(name, value, &read, error)) return ImportResult::kRefused;
    state->keys.push_back({name, std::move(read)});
  }
  // Settings are optional: a document from before they existed leaves them at their defaults.
  std::vector<std::pair<Setting, bool>> switches;
  if (const auto given = document.find("settings"); given != document.end()) {
    if (!given->is_object()) {
      *error = "\"settings\" is not an object";
      return ImportResult::kRefused;
    }
    for (const auto& [name, value] : given->items()) {
      const SettingRow* setting = FindSetting(name);
      if (!setting) {
        *error = Named(name) + " is not a setting of the game";
        return ImportResult::kRefused;
      }
      if (!value.is_boolean()) {
        *error = "setting " + Named(name) + " must be true or false, not " + KindOf(value);
        return ImportResult::kRefused;
      }
      switches.emplace_back(setting->setting, value.get<bool>());
    }
  }
  // The document holds true and false while the store holds text; the change from one to the other
  // happens here.
  state->settings = Settings::StoredEntries(switches);
  state->history.reserve(rows->size());
  for (std::size_t i = 0; i < rows->size(); ++i) {
    HistoryRow row;
    if (!ReadRow(i, (*rows)[i], screens, &row, error)) return ImportResult::kRefused;
    state->history.push_back(std::move(row));
  }
  return ImportResult::kImported;
}

// "N things" with the first few names.
std::string Counted(std::size_t count, const char* one, const char* many,
                    const std::vector<std::string>& names) {
  // `names` may be shorter than `count`, and the dots then say so: 5 keys with two names give 5
  // keys ("a", "b", ...), while 2 keys give 2 keys ("a", "b").
  std::string said = std::to_string(count) + " " + (count == 1 ? one : many);
  if (names.empty()) return said;
  said += " (";
  for (std::size_t i = 0; i < names.size(); ++i) said += (i ? ", " : "") + names[i];
  return said + (count > names.size() ? ", ...)" : ")");
}

}  // namespace

std::string ExportProgress(const Store& store, const Settings& settings, const History& history,
                           const std::vector<std::string>& screens, std::string* left_out) {
  constexpr std::size_t kNamesShown = 2;
  const Screens known(screens.begin(), screens.end());
  std::size_t keys_left = 0;
  std::vector<std::string> names_left;
  const auto leave_key = [&](std::string_view name) {
    // Counts each key left out but keeps only the first two names, which keeps the line short.
    if (++keys_left <= kNamesShown) names_left.push_back(Named(name));
  };
  Json document;
  document["game"] = kGame;
  document["version"] = kProgressDocumentVersion;
  // ordered_json keeps its fields in a vector, so adding another top-level field may move this
  // one. Each of the references `keys`, `switches` and `rows` must be done with before the next
  // field is added.
  Json& keys = document["keys"] = Json::object();
  for (const Store::Entry& entry : store.Entries()) {
    if (KeyFault(entry.key, entry.value)) {
      leave_key(entry.key);
    } else {
      keys[entry.key] = ValueJson(entry.value);
    }
  }
  // These keys are counted with the faulty ones, so the report covers both.
  for (const std::string& name : store.UnreadableKeys()) leave_key(name);
  Json& switches = document["settings"] = Json::object();
  // The list includes settings that stand at their defaults, so importing this document stores a
  // value for each one.
  for (const auto& [name, on] : settings.List()) switches[name] = on;
  Json& rows = document["history"] = Json::array();
  std::size_t rows_left = 0;
  for (const HistoryRow& row : history.All()) {
    if (RowFault(row, known)) {
      ++rows_left;
      continue;
    }
    rows.push_back({{"screen", row.screen},
                    {"time", row.time},
                    {"result", static_cast<double>(row.result)},
                    {"points", row.points},
                    {"experience", row.experience}});
  }
  if (left_out) {
    // Cleared first, so an empty string tells the caller that nothing was left out. A null pointer
    // means the caller does not ask.
    left_out->clear();
    if (keys_left + rows_left > 0) {
      std::string what;
      if (keys_left > 0) what = Counted(keys_left, "key", "keys", names_left);
      if (rows_left > 0) {
        what +=
            (what.empty() ? "" : " and ") + Counted(rows_left, "history row", "history rows", {});
      }
      *left_out = OneLine("left out what the game could not read back: " + what);
    }
  }
  return document.dump(2) + "\n";
}

std::optional<KeptState> ReadProgress(std::string_view document,
                                      const std::vector<std::string>& screens, std::string* error,
                                      ImportResult* result) {
  KeptState state;
  // The set holds views into the strings of `screens`, which must stay unchanged until Read
  // returns.
  const ImportResult read = Read(document, Screens(screens.begin(), screens.end()), &state, error);
  // `result` may be null, but `error` must not be, as a failed read writes to it.
  if (result) *result = read;
  if (read != ImportResult::kImported) {
    *error = OneLine(*error);
    return std::nullopt;
  }
  return state;
}

ImportResult ImportProgress(std::string_view document, const std::vector<std::string>& screens,
                            const ProgressStores& stores, std::string* error) {
  ImportResult result = ImportResult::kImported;
  std::optional<KeptState> state = ReadProgress(document, screens, error, &result);
  // Nothing has touched the stores yet, so a document that fails to read changes nothing.
  if (!state) return result;
  return PutProgress(std::move(*state), stores, error);
}

ImportResult PutProgress(KeptState state, const ProgressStores& stores, std::string* error) {
  // Capped before the write, so that the backend and the history in memory receive the same rows.
  state.history = History::Capped(std::move(state.history));
  std::string problem;
  // A failed write returns before any store adopts, so the running game goes on with the progress
  // it had.
  if (!stores.replacer.Replace(state, &problem)) {
    *error = OneLine("the progress cannot be saved (" + problem + ")");
    return ImportResult::kNotSaved;
  }
  // Adopting moves the parts out of `state`, so it has to come after Replace, which still needs
  // them whole.
  stores.store.Adopt(std::move(state.keys));
  stores.settings.Adopt(std::move(state.settings));
  stores.history.Adopt(std::move(state.history));
  return ImportResult::kImported;
}
