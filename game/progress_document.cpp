#include "game/progress_document.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "game/settings.h"
#include "platform/history.h"
#include "platform/store.h"
#include "progress/saved_keys.h"

using Json = nlohmann::ordered_json;

namespace {

constexpr std::string_view kGame = "sharik";

Json ValueJson(const Store::Value& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
  if (const auto* real = std::get_if<float>(&value)) return static_cast<double>(*real);
  return std::get<std::string>(value);
}

bool IsInt32(const Json& value) {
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
  if (!value.is_number()) return false;
  const double number = value.get<double>();
  return std::isfinite(number) && std::abs(number) <= std::numeric_limits<float>::max();
}

// The key's value as its kind in the game's catalogue, or an error.
bool ReadKey(const std::string& name, const Json& value, Store::Value* out, std::string* error) {
  const std::optional<KeyKind> kind = GameKeyKind(name);
  if (!kind) {
    *error = "\"" + name + "\" is not a key of the game";
    return false;
  }
  switch (*kind) {
    case KeyKind::kInt:
      if (!IsInt32(value)) break;
      *out = value.get<std::int32_t>();
      return true;
    case KeyKind::kFloat:
      if (!IsFloat(value)) break;
      *out = static_cast<float>(value.get<double>());
      return true;
    case KeyKind::kString:
      if (!value.is_string()) break;
      *out = value.get<std::string>();
      return true;
  }
  constexpr const char* kKindNames[] = {"a 32-bit integer", "a number", "a string"};
  *error = "key \"" + name + "\" must hold " + kKindNames[static_cast<int>(*kind)] + ", not " +
           value.dump();
  return false;
}

bool ReadRow(std::size_t index, const Json& row, const std::vector<std::string>& screens,
             HistoryRow* out, std::string* error) {
  const std::string where = "history row " + std::to_string(index + 1);
  if (!row.is_object()) {
    *error = where + " is not an object";
    return false;
  }
  for (const auto& [field, value] : row.items()) {
    if (field != "screen" && field != "time" && field != "result" && field != "points" &&
        field != "experience") {
      *error = where + " has an unknown field \"" + field + "\"";
      return false;
    }
  }
  const auto field = [&](const char* name) -> const Json* {
    const auto found = row.find(name);
    if (found == row.end()) {
      *error = where + " has no \"" + name + "\"";
      return nullptr;
    }
    return &*found;
  };
  const Json* screen = field("screen");
  const Json* time = screen ? field("time") : nullptr;
  const Json* result = time ? field("result") : nullptr;
  const Json* points = result ? field("points") : nullptr;
  const Json* experience = points ? field("experience") : nullptr;
  if (!experience) return false;
  if (!screen->is_string() ||
      std::find(screens.begin(), screens.end(), screen->get<std::string>()) == screens.end()) {
    *error = where + ": " + screen->dump() + " is not a screen of the game";
    return false;
  }
  if (!time->is_number_integer() ||
      (time->is_number_unsigned() &&
       time->get<std::uint64_t>() >
           static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))) {
    *error = where + ": the time must be a whole number of seconds, not " + time->dump();
    return false;
  }
  if (!IsFloat(*result)) {
    *error = where + ": the result must be a number, not " + result->dump();
    return false;
  }
  if (!IsInt32(*points) || !IsInt32(*experience)) {
    *error = where + ": points and experience must be 32-bit integers";
    return false;
  }
  *out = {screen->get<std::string>(), time->get<std::int64_t>(),
          static_cast<float>(result->get<double>()), points->get<std::int32_t>(),
          experience->get<std::int32_t>()};
  return true;
}

}  // namespace

std::string ExportProgress(const Store& store, const Settings& settings, const History& history) {
  Json document;
  document["game"] = kGame;
  document["version"] = kProgressDocumentVersion;
  Json& keys = document["keys"] = Json::object();
  for (const Store::Entry& entry : store.Entries()) {
    if (store.Find(entry.key)) keys[entry.key] = ValueJson(entry.value);
  }
  Json& switches = document["settings"] = Json::object();
  for (const auto& [name, on] : settings.List()) switches[name] = on;
  Json& rows = document["history"] = Json::array();
  for (const HistoryRow& row : history.All()) {
    rows.push_back({{"screen", row.screen},
                    {"time", row.time},
                    {"result", static_cast<double>(row.result)},
                    {"points", row.points},
                    {"experience", row.experience}});
  }
  return document.dump(2) + "\n";
}

bool ImportProgress(std::string_view text, const std::vector<std::string>& screens, Store& store,
                    Settings& settings, History& history, std::string* error) {
  const Json document = Json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    *error = "not a JSON document (damaged or cut short)";
    return false;
  }
  if (!document.is_object() || !document.contains("game") || document["game"] != kGame) {
    *error = "not a progress document of this game";
    return false;
  }
  for (const auto& [field, value] : document.items()) {
    if (field != "game" && field != "version" && field != "keys" && field != "settings" &&
        field != "history") {
      *error = "unknown field \"" + field + "\"";
      return false;
    }
  }
  const auto version = document.find("version");
  if (version == document.end() || !version->is_number_integer() || *version < 1) {
    *error = "the document has no valid version";
    return false;
  }
  if (*version > kProgressDocumentVersion) {
    *error = "the document is of version " + version->dump() +
             ", made by a newer game; this one reads version " +
             std::to_string(kProgressDocumentVersion);
    return false;
  }
  const auto keys = document.find("keys");
  const auto rows = document.find("history");
  if (keys == document.end() || !keys->is_object()) {
    *error = "the document has no \"keys\" object";
    return false;
  }
  if (rows == document.end() || !rows->is_array()) {
    *error = "the document has no \"history\" list";
    return false;
  }
  std::vector<std::pair<std::string, Store::Value>> values;
  for (const auto& [name, value] : keys->items()) {
    Store::Value read;
    if (!ReadKey(name, value, &read, error)) return false;
    values.emplace_back(name, std::move(read));
  }
  // Settings are optional: a document from before they existed leaves them at their defaults.
  std::vector<std::pair<std::string, bool>> switches;
  if (const auto given = document.find("settings"); given != document.end()) {
    if (!given->is_object()) {
      *error = "\"settings\" is not an object";
      return false;
    }
    for (const auto& [name, value] : given->items()) {
      if (!Settings::Known(name)) {
        *error = "\"" + name + "\" is not a setting of the game";
        return false;
      }
      if (!value.is_boolean()) {
        *error = "setting \"" + name + "\" must be true or false, not " + value.dump();
        return false;
      }
      switches.emplace_back(name, value.get<bool>());
    }
  }
  std::vector<HistoryRow> read_rows;
  read_rows.reserve(rows->size());
  for (std::size_t i = 0; i < rows->size(); ++i) {
    HistoryRow row;
    if (!ReadRow(i, (*rows)[i], screens, &row, error)) return false;
    read_rows.push_back(std::move(row));
  }
  store.DeleteAll();
  for (auto& [name, value] : values) store.Set(name, std::move(value));
  settings.Reset();
  for (const auto& [name, on] : switches) settings.Set(name, on);
  history.Replace(read_rows);
  return true;
}
