/*
 * Turns the document's on/off settings into store entries and back. Reading checks each name
 * against the game's settings and each value's kind, then lets Settings build the stored form.
 */
#include "game/progress_settings.h"

#include <utility>

#include "feedback/settings.h"

bool ReadSettings(const Json* part, std::vector<Store::Entry>* settings, std::string* error) {
  // Gathered apart from `settings`, which is written only once the whole part has passed, so a
  // refused part leaves the caller's entries as they were.
  std::vector<std::pair<Setting, bool>> switches;
  if (part) {
    if (!part->is_object()) {
      *error = "\"settings\" is not an object";
      return false;
    }
    for (const auto& [name, value] : part->items()) {
      const SettingRow* setting = FindSetting(name);
      if (!setting) {
        *error = Named(name) + " is not a setting of the game";
        return false;
      }
      if (!value.is_boolean()) {
        *error = "setting " + Named(name) + " must be true or false, not " + KindOf(value);
        return false;
      }
      switches.emplace_back(setting->setting, value.get<bool>());
    }
  }
  *settings = Settings::StoredEntries(switches);
  return true;
}

Json WriteSettings(const Settings& settings) {
  Json switches = Json::object();
  for (const auto& [name, on] : settings.List()) switches[name] = on;
  return switches;
}
