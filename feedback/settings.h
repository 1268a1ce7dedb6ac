#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "storage/store.h"

// The player's settings: on/off switches, each declared once, in kSettings, which the settings
// screen, the page, the store, a progress file and the runner all read.
enum class Setting { kSound, kVibration, kColourCues, kReducedMotion };

struct SettingRow {
  Setting setting;
  // The name that the store keeps it under, and a progress file, the runner and the settings
  // screen's buttons call it by.
  std::string_view name;
  bool default_on;
  // What it does, in a few words (the runner's help). The settings screen's captions are in
  // each language's table (texts/), by the setting.
  std::string_view what;
};

// In the settings screen's order, one row a setting, in the order of Setting.
inline constexpr SettingRow kSettings[] = {
    {Setting::kSound, "sound", true, "the game's sounds"},
    {Setting::kVibration, "vibration", true,
     "a short vibration at a penalty, where the device has one"},
    {Setting::kColourCues, "colour_cues", false,
     "every signal that differs by colour also differs by shape"},
    {Setting::kReducedMotion, "reduced_motion", false,
     "effects hold still: nothing rises, sways, bursts or pops"},
};

const SettingRow& RowOf(Setting setting);
// The row of the setting of that name; null for a name that is no setting.
const SettingRow* FindSetting(std::string_view name);
// The one line that says that a name is no setting, and which ones there are.
std::string NoSettingNamed(std::string_view name);

// The settings live in a store of their own, never among the game's saved keys, as the text
// "on" or "off"; any other value, or none, reads as the default. A value that cannot be
// written stays in force for the run (the store says so once).
class Settings {
 public:
  explicit Settings(std::unique_ptr<Store> store);

  bool On(Setting setting) const;
  void Set(Setting setting, bool on);
  // Every setting back to its default.
  void Reset();
  // The default of a setting, for a front end that follows the system's own choice (the page:
  // reduced motion); a stored value still wins. Nothing is written.
  void SetDefault(Setting setting, bool on);
  // Every setting with its value, in the table's order (for an export).
  std::vector<std::pair<std::string, bool>> List() const;
  // The store's entries that hold these settings (for an import, which writes them together
  // with the saved keys and the history), and their taking in once written: every other
  // setting is back at its default.
  static std::vector<Store::Entry> StoredEntries(
      const std::vector<std::pair<Setting, bool>>& settings);
  void Adopt(std::vector<Store::Entry> entries) { store_->Adopt(std::move(entries)); }

 private:
  std::unique_ptr<Store> store_;
  std::vector<bool> defaults_;
};
