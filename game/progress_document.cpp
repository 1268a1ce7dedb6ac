/*
 * Turns the stores into one JSON text and back. An import runs in two halves: ReadProgress checks
 * and completes a document into a KeptState of its own without touching a store, and PutProgress
 * gives that state to the replacer first and to the stores in memory after. Read goes from cheap
 * checks to costly ones, size and nesting before the parse, the outer fields before the parts, and
 * the first fault ends it with a line in `error`.
 */
#include "game/progress_document.h"

#include <string>
#include <vector>

#include "feedback/settings.h"
#include "game/progress_history.h"
#include "game/progress_json.h"
#include "game/progress_keys.h"
#include "game/progress_settings.h"

namespace {

constexpr std::string_view kGame = "sharik";

// Cuts by bytes: a line of 230 keeps its first 200.
std::string OneLine(std::string line) {
  if (line.size() > kMostProgressLineBytes) line.resize(kMostProgressLineBytes);
  return line;
}

// The byte at which the text nests deeper than a document may, or npos. Brackets inside
// strings do not count.
std::size_t TooDeepAt(std::string_view text) {
  // Runs before the parser, on text that may be no JSON at all, so it only counts: a stray closing
  // bracket takes the depth below zero and is left for the parser to refuse.
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      // The byte after a backslash is skipped, so an escaped quote does not end the string and a
      // bracket behind it stays uncounted.
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      // Sixteen open brackets pass; the index of the seventeenth is returned, counted from zero.
      if (++depth > kMostProgressDocumentDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string_view::npos;
}

// What the JSON reader met where a text is no JSON: the fault's id and the byte it stands at.
class JsonFault : public nlohmann::json_sax<Json> {
 public:
  // A number too large for any number of the reader's (1e400).
  bool NumberTooLarge() const { return id_ == 406; }
  std::size_t at() const { return at_; }

  // True tells the parser to go on, so these callbacks let every value pass and the parse stops
  // only at a fault.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  // `at` counts the bytes read up to the token's end: the token starts its size before.
  bool parse_error(std::size_t at, const std::string& token,
                   const Json::exception& fault) override {
    // The result counts from one: in "[1e400]" the token's end is at 6 and its size is 5, so 6 - 5
    // + 1 gives byte 2. The comparison keeps the unsigned subtraction from wrapping when the
    // token's text is longer than the bytes read.
    at_ = at >= token.size() ? at - token.size() + 1 : at;
    id_ = fault.id;
    return false;
  }

 private:
  std::size_t at_ = 0;
  int id_ = 0;
};

// Reads the whole document into `state`, the keys it lacks given their first-run values and
// named in `completed`; the kind of fault, with `error`, when it cannot.
ImportResult Read(std::string_view text, const Screens& screens, KeptState* state,
                  std::vector<std::string>* completed, std::string* error) {
  // Comes first so that an oversized text is neither scanned nor parsed.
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
  // With exceptions turned off, a faulty text gives a discarded value instead of a throw.
  const Json document = Json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    // The discarded value does not say why it failed, so the text is parsed a second time, on this
    // path only, to tell a number too large from plain damage.
    JsonFault fault;
    Json::sax_parse(text, &fault);
    *error = fault.NumberTooLarge() ? "the document holds a number too large to read (at byte " +
                                          std::to_string(fault.at()) + ")"
                                    : "not a JSON document (damaged or cut short)";
    return ImportResult::kRefused;
  }
  // The order of the tests matters: [] on a const Json needs the field to be there, so contains
  // goes before it. Up to here a fault means some other file; from here on the document is this
  // game's and a fault refuses it.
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
  // An unsigned version is compared as unsigned: 18446744073709551615 read as a signed 64-bit
  // number would turn into -1 and pass for an old version.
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
  // The one part that may be missing: ReadSettings then gets null, and each setting takes its
  // default.
  const auto settings = document.find("settings");
  // The || stops at the first part that fails, so `error` holds that part's line. `state` may be
  // half filled by then, which is harmless as ReadProgress drops it on any result but kImported.
  if (!ReadKeys(*keys, &state->keys, error) ||
      !ReadSettings(settings == document.end() ? nullptr : &*settings, &state->settings, error) ||
      !ReadHistory(*rows, screens, &state->history, error)) {
    return ImportResult::kRefused;
  }
  *completed = CompleteKeys(&state->keys);
  return ImportResult::kImported;
}

// "N things" with the first few names.
std::string Counted(std::size_t count, const char* one, const char* many,
                    const std::vector<std::string>& names) {
  std::string said = std::to_string(count) + " " + (count == 1 ? one : many);
  if (names.empty()) return said;
  said += " (";
  for (std::size_t i = 0; i < names.size(); ++i) said += (i ? ", " : "") + names[i];
  // The dots appear only when more were counted than named: five keys with two names give 5 keys
  // ("A", "B", ...), two keys give 2 keys ("A", "B").
  return said + (count > names.size() ? ", ...)" : ")");
}

// "N keys" with the first two names.
std::string CountedKeys(const std::vector<std::string>& keys) {
  constexpr std::size_t kNamesShown = 2;
  std::vector<std::string> names;
  for (std::size_t i = 0; i < keys.size() && i < kNamesShown; ++i) names.push_back(Named(keys[i]));
  return Counted(keys.size(), "key", "keys", names);
}

}  // namespace

std::string ExportProgress(const Store& store, const Settings& settings, const History& history,
                           const std::vector<std::string>& screens, std::string* left_out) {
  std::vector<std::string> keys_left;
  std::size_t rows_left = 0;
  // Json keeps its fields in the order they are first assigned, so these lines set the order of
  // the written text.
  Json document;
  document["game"] = kGame;
  document["version"] = kProgressDocumentVersion;
  document["keys"] = WriteKeys(store, &keys_left);
  document["settings"] = WriteSettings(settings);
  document["history"] = WriteHistory(history, Screens(screens.begin(), screens.end()), &rows_left);
  if (left_out) {
    // Cleared even when nothing is dropped, so an empty line tells the caller that the export is
    // complete.
    left_out->clear();
    if (!keys_left.empty() || rows_left > 0) {
      std::string what;
      if (!keys_left.empty()) what = CountedKeys(keys_left);
      if (rows_left > 0) {
        // One key and three rows read: 1 key ("A") and 3 history rows. Rows are only counted, so
        // their list of names is empty.
        what +=
            (what.empty() ? "" : " and ") + Counted(rows_left, "history row", "history rows", {});
      }
      *left_out = OneLine("left out what the game could not read back: " + what);
    }
  }
  // By default dump throws on a string that is not UTF-8, which is why WriteKeys has to leave such
  // values out beforehand.
  return document.dump(2) + "\n";
}

std::optional<KeptState> ReadProgress(std::string_view document,
                                      const std::vector<std::string>& screens, std::string* error,
                                      ImportResult* result, std::string* completed) {
  KeptState state;
  std::vector<std::string> keys_completed;
  // Screens holds views into `screens`, not copies, so it is built for this call alone and the
  // caller's strings must live through it.
  const ImportResult read =
      Read(document, Screens(screens.begin(), screens.end()), &state, &keys_completed, error);
  if (result) *result = read;
  if (completed) completed->clear();
  if (read != ImportResult::kImported) {
    *error = OneLine(*error);
    return std::nullopt;
  }
  if (completed && !keys_completed.empty()) {
    *completed =
        OneLine("the document lacked " + CountedKeys(keys_completed) + ", now at " +
                (keys_completed.size() == 1 ? "its first-run value" : "their first-run values"));
  }
  return state;
}

ImportResult ImportProgress(std::string_view document, const std::vector<std::string>& screens,
                            const ProgressStores& stores, std::string* error,
                            std::string* completed) {
  if (completed) completed->clear();
  ImportResult result = ImportResult::kImported;
  // Held back until the stores have changed: a document that reads well but cannot be saved leaves
  // `completed` empty.
  std::string said;
  std::optional<KeptState> state = ReadProgress(document, screens, error, &result, &said);
  // `result` already carries the kind of fault that ReadProgress met.
  if (!state) return result;
  result = PutProgress(std::move(*state), stores, error);
  if (completed && result == ImportResult::kImported) *completed = std::move(said);
  return result;
}

ImportResult PutProgress(KeptState state, const ProgressStores& stores, std::string* error) {
  // Capped before the replacer sees it, so that the backend and the history in memory get the same
  // rows.
  state.history = History::Capped(std::move(state.history));
  std::string problem;
  // The backend goes first because it is the step that can fail: returning here leaves all three
  // stores as they were. Were they to adopt first, a failed save would leave the running game with
  // progress that its backend lacks.
  if (!stores.replacer.Replace(state, &problem)) {
    *error = OneLine("the progress cannot be saved (" + problem + ")");
    return ImportResult::kNotSaved;
  }
  // The parts are moved out only now, since Replace needed the state whole.
  stores.store.Adopt(std::move(state.keys));
  stores.settings.Adopt(std::move(state.settings));
  stores.history.Adopt(std::move(state.history));
  return ImportResult::kImported;
}
