/*
 * Answers whether a switch is on from two places: the store's text first, then a default held in
 * memory, so changing a default writes nothing. The rows of kSettings give each value its key in
 * the store, and a setting's enum number serves as its index into both the rows and the defaults.
 * No value is cached here, so a Set, Reset or Adopt on the store shows at the next On.
 */
#include "feedback/settings.h"

namespace {

// Row i must hold the setting numbered i. RowOf indexes the table without searching, so a
// misplaced row would otherwise hand one setting another's name and default.
constexpr bool InSettingOrder() {
  for (std::size_t i = 0; i < std::size(kSettings); ++i) {
    if (static_cast<std::size_t>(kSettings[i].setting) != i) return false;
  }
  return true;
}
static_assert(InSettingOrder(), "the rows follow Setting, one row a setting");

std::size_t IndexOf(Setting setting) { return static_cast<std::size_t>(setting); }

// How a setting is kept: the text "on" or "off".
std::string Stored(bool on) { return on ? "on" : "off"; }

}  // namespace

const SettingRow& RowOf(Setting setting) { return kSettings[IndexOf(setting)]; }

const SettingRow* FindSetting(std::string_view name) {
  for (const SettingRow& row : kSettings) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

std::string NoSettingNamed(std::string_view name) {
  std::string names;
  for (const SettingRow& row : kSettings) {
    names += (names.empty() ? "" : ", ") + std::string(row.name);
  }
  return "no setting named " + std::string(name) + " (" + names + ")";
}

// Filled in row order, so that IndexOf finds a setting's default too.
Settings::Settings(std::unique_ptr<Store> store) : store_(std::move(store)) {
  for (const SettingRow& row : kSettings) defaults_.push_back(row.default_on);
}

bool Settings::On(Setting setting) const {
  const Store::Value* value = store_->Find(RowOf(setting).name);
  // A value kept as a number gives no text here and falls through to the default, like a missing
  // one.
  const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
  if (text && *text == "on") return true;
  if (text && *text == "off") return false;
  return defaults_[IndexOf(setting)];
}

void Settings::Set(Setting setting, bool on) { store_->SetString(RowOf(setting).name, Stored(on)); }

std::vector<Store::Entry> Settings::StoredEntries(
    const std::vector<std::pair<Setting, bool>>& settings) {
  std::vector<Store::Entry> entries;
  for (const auto& [setting, on] : settings) {
    entries.push_back({std::string(RowOf(setting).name), Stored(on)});
  }
  return entries;
}

void Settings::Reset() { store_->DeleteAll(); }

void Settings::SetDefault(Setting setting, bool on) { defaults_[IndexOf(setting)] = on; }

std::vector<std::pair<std::string, bool>> Settings::List() const {
  std::vector<std::pair<std::string, bool>> list;
  for (const SettingRow& row : kSettings) list.emplace_back(std::string(row.name), On(row.setting));
  return list;
}
