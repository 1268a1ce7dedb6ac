#include "game/progress_history.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// One field of a row as a document holds it: its name, how it is read (false, with the fault in
// words that never quote the value, when it cannot be) and how it is written.
struct RowField {
  const char* name;
  bool (*read)(const Json& value, HistoryRow* row, std::string* fault);
  Json (*write)(const HistoryRow& row);
};

bool ReadScreen(const Json& value, HistoryRow* row, std::string* fault) {
  if (!value.is_string()) {
    *fault = "the screen must be a string, not " + KindOf(value);
    return false;
  }
  row->screen = value.get<std::string>();
  return true;
}

bool ReadTime(const Json& value, HistoryRow* row, std::string* fault) {
  if (!value.is_number_integer() ||
      (value.is_number_unsigned() &&
       value.get<std::uint64_t>() >
           static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))) {
    *fault = "the time must be a whole number of seconds, not " + KindOf(value);
    return false;
  }
  row->time = value.get<std::int64_t>();
  return true;
}

bool ReadResult(const Json& value, HistoryRow* row, std::string* fault) {
  if (!IsFloat(value)) {
    *fault = "the result must be a number, not " +
             (value.is_number() ? "one beyond a 32-bit float" : KindOf(value));
    return false;
  }
  row->result = static_cast<float>(value.get<double>());
  return true;
}

// The points or the experience.
template <std::int32_t HistoryRow::*kField>
bool ReadWhole(const Json& value, HistoryRow* row, std::string* fault) {
  if (!IsInt32(value)) {
    *fault = "points and experience must be 32-bit integers";
    return false;
  }
  row->*kField = value.get<std::int32_t>();
  return true;
}

template <std::int32_t HistoryRow::*kField>
Json WriteWhole(const HistoryRow& row) {
  return row.*kField;
}

// The fields in the order that a document writes them and that a row's faults are looked for.
constexpr RowField kRowFields[] = {
    {"screen", ReadScreen, [](const HistoryRow& row) -> Json { return row.screen; }},
    {"time", ReadTime, [](const HistoryRow& row) -> Json { return row.time; }},
    {"result", ReadResult,
     [](const HistoryRow& row) -> Json { return static_cast<double>(row.result); }},
    {"points", ReadWhole<&HistoryRow::points>, WriteWhole<&HistoryRow::points>},
    {"experience", ReadWhole<&HistoryRow::experience>, WriteWhole<&HistoryRow::experience>},
};

const RowField* FindField(std::string_view name) {
  for (const RowField& field : kRowFields) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

// Why the game could not take a row that its fields hold, or nothing when it can: the one
// rule for what an import takes and what an export writes.
std::string RowFault(const HistoryRow& row, const Screens& screens) {
  if (screens.count(row.screen) == 0) return Named(row.screen) + " is not a screen of the game";
  if (!std::isfinite(row.result)) return "the result is not a finite number";
  return {};
}

bool ReadRow(std::size_t index, const Json& row, const Screens& screens, HistoryRow* out,
             std::string* error) {
  const std::string where = "history row " + std::to_string(index + 1);
  if (!row.is_object()) {
    *error = where + " is not an object";
    return false;
  }
  for (const auto& [name, value] : row.items()) {
    if (!FindField(name)) {
      *error = where + " has an unknown field " + Named(name);
      return false;
    }
  }
  for (const RowField& field : kRowFields) {
    if (!row.contains(field.name)) {
      *error = where + " has no \"" + field.name + "\"";
      return false;
    }
  }
  for (const RowField& field : kRowFields) {
    std::string fault;
    if (!field.read(row[field.name], out, &fault)) {
      *error = where + ": " + fault;
      return false;
    }
  }
  if (const std::string fault = RowFault(*out, screens); !fault.empty()) {
    *error = where + ": " + fault;
    return false;
  }
  return true;
}

}  // namespace

bool ReadHistory(const Json& part, const Screens& screens, std::vector<HistoryRow>* rows,
                 std::string* error) {
  rows->reserve(part.size());
  for (std::size_t i = 0; i < part.size(); ++i) {
    HistoryRow row;
    if (!ReadRow(i, part[i], screens, &row, error)) return false;
    rows->push_back(std::move(row));
  }
  return true;
}

Json WriteHistory(const History& history, const Screens& screens, std::size_t* left_out) {
  Json rows = Json::array();
  for (const HistoryRow& row : history.All()) {
    if (!RowFault(row, screens).empty()) {
      ++*left_out;
      continue;
    }
    Json written = Json::object();
    for (const RowField& field : kRowFields) written[field.name] = field.write(row);
    rows.push_back(std::move(written));
  }
  return rows;
}
