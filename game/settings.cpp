/*
 * Keeps on/off settings as the texts "on" and "off" in a store this class owns. The table kRows
 * decides which names exist and what each defaults to. Set ignores a name outside the table, and
 * On answers false for it.
 */
#include "game/settings.h"

namespace {

const Settings::Row* RowOf(std::string_view name) {
  for (const Settings::Row& row : Settings::kRows) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

}  // namespace

Settings::Settings(std::unique_ptr<Store> store) : store_(std::move(store)) {}

bool Settings::Known(std::string_view name) { return RowOf(name) != nullptr; }

std::string Settings::Names() {
  std::string names;
  for (const Row& row : kRows) names += (names.empty() ? "" : ", ") + std::string(row.name);
  return names;
}

bool Settings::On(std::string_view name) const {
  const Row* row = RowOf(name);
  if (!row) return false;
  const Store::Value* value = store_->Find(name);
  const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
  if (text && *text == "on") return true;
  if (text && *text == "off") return false;
  // A missing value, one of another type or any other text ends here.
  return row->default_on;
}

void Settings::Set(std::string_view name, bool on) {
  if (Known(name)) store_->SetString(name, on ? "on" : "off");
}

// With the values gone, On answers each row's default.
void Settings::Reset() { store_->DeleteAll(); }

std::vector<std::pair<std::string, bool>> Settings::List() const {
  std::vector<std::pair<std::string, bool>> list;
  for (const Row& row : kRows) list.emplace_back(std::string(row.name), On(row.name));
  return list;
}
