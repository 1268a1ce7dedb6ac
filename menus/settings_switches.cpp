/*
 * Writes the settings screen's texts at start and flips settings by name. Rows are matched by
 * position: entry i of kSettings goes with caption i and switch i. A flip goes to the engine's
 * settings service first, then Show repaints the switches from that service, so no on/off state is
 * kept here.
 */
#include "menus/settings_switches.h"

#include <string_view>

#include "engine/engine.h"
#include "texts/language.h"

namespace {

// Both dark enough for the switch's white word (5 : 1 and more).
constexpr Colour kOn{36.0f, 120.0f, 64.0f, 1.0f};
constexpr Colour kOff{90.0f, 98.0f, 118.0f, 1.0f};

}  // namespace

void SettingsSwitches::Declare(Fields& fields) {
  fields.Add("title_text", title_text)
      .Add("back_text", back_text)
      .Add("captions", captions)
      .Add("switches", switches);
  fields.Op("Switch", [this](const std::string& name) { Switch(name); });
}

void SettingsSwitches::Start() {
  SetText(title_text, TextOf(store(), TextId::kSettingsTitle));
  SetText(back_text, TextOf(store(), TextId::kBack));
  // Stops at the shorter of the table and the wired list, so a list wired with fewer objects is
  // not read past its end.
  for (std::size_t i = 0; i < std::size(kSettings) && i < captions.size(); ++i) {
    SetText(captions[i], TextOf(store(), kSettings[i].setting));
  }
  Show();
}

void SettingsSwitches::Switch(const std::string& name) {
  const SettingRow* row = FindSetting(name);
  if (!row) {
    Log(std::string(kClassName) + ".Switch: " + NoSettingNamed(name));
    return;
  }
  if (Settings* settings = engine().services().settings) {
    settings->Set(row->setting, !settings->On(row->setting));
  }
  Show();
}

void SettingsSwitches::Show() {
  const Settings* settings = engine().services().settings;
  for (std::size_t i = 0; i < std::size(kSettings) && i < switches.size(); ++i) {
    // Without a settings service every switch reads as off.
    const bool on = settings && settings->On(kSettings[i].setting);
    SetText(switches[i], TextOf(store(), on ? TextId::kSwitchOn : TextId::kSwitchOff));
    SetColour(switches[i], on ? kOn : kOff);
  }
}
