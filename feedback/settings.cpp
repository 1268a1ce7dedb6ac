#include "feedback/settings.h"

namespace {

// The row's place in the table, or -1.
int IndexOf(std::string_view name) {
  for (std::size_t i = 0; i < Settings::kRows.size(); ++i) {
    if (Settings::kRows[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// How a setting is kept: the text "on" or "off".
std::string Stored(bool on) { return on ? "on" : "off"; }

}  // namespace

Settings::Settings(std::unique_ptr<Store> store) : store_(std::move(store)) {
  for (std::size_t i = 0; i < kRows.size(); ++i) defaults_[i] = kRows[i].default_on;
}

bool Settings::Known(std::string_view name) { return IndexOf(name) >= 0; }

std::string Settings::Names() {
  std::string names;
  for (const Row& row : kRows) names += (names.empty() ? "" : ", ") + std::string(row.name);
  return names;
}

bool Settings::On(std::string_view name) const {
  const int index = IndexOf(name);
  if (index < 0) return false;
  const Store::Value* value = store_->Find(name);
  const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
  if (text && *text == "on") return true;
  if (text && *text == "off") return false;
  return defaults_[static_cast<std::size_t>(index)];
}

void Settings::Set(std::string_view name, bool on) {
  if (Known(name)) store_->SetString(name, Stored(on));
}

std::vector<Store::Entry> Settings::StoredEntries(
    const std::vector<std::pair<std::string, bool>>& settings) {
  std::vector<Store::Entry> entries;
  for (const auto& [name, on] : settings) {
    if (Known(name)) entries.push_back({name, Stored(on)});
  }
  return entries;
}

void Settings::Reset() { store_->DeleteAll(); }

void Settings::SetDefault(std::string_view name, bool on) {
  const int index = IndexOf(name);
  if (index >= 0) defaults_[static_cast<std::size_t>(index)] = on;
}

std::vector<std::pair<std::string, bool>> Settings::List() const {
  std::vector<std::pair<std::string, bool>> list;
  for (const Row& row : kRows) list.emplace_back(std::string(row.name), On(row.name));
  return list;
}
