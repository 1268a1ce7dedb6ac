#include "menus/settings_switches.h"

#include <array>
#include <string_view>

#include "engine/engine.h"
#include "feedback/cue.h"
#include "texts/language.h"

namespace {

struct Caption {
  std::string_view russian;
  std::string_view english;
};

// In the order of kNames.
constexpr std::array<Caption, 4> kCaptions{{
    {"Звук", "Sound"},
    {"Вибрация", "Vibration"},
    {"Сигналы и формой, не только цветом", "Signals by shape, not colour alone"},
    {"Меньше движения", "Reduced motion"},
}};

constexpr Colour kOn{64.0f, 170.0f, 96.0f, 1.0f};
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
  SetText(title_text, std::string(InLanguage(store(), "Настройки", "Settings")));
  SetText(back_text, std::string(InLanguage(store(), "Назад", "Back")));
  for (std::size_t i = 0; i < kCaptions.size() && i < captions.size(); ++i) {
    SetText(captions[i],
            std::string(InLanguage(store(), kCaptions[i].russian, kCaptions[i].english)));
  }
  Show();
}

void SettingsSwitches::Switch(const std::string& name) {
  if (Switches* settings = engine().services().switches) settings->Set(name, !settings->On(name));
  Show();
}

void SettingsSwitches::Show() {
  const Switches* settings = engine().services().switches;
  for (std::size_t i = 0; i < std::size(kNames) && i < switches.size(); ++i) {
    const bool on = settings && settings->On(kNames[i]);
    SetText(switches[i], std::string(on ? InLanguage(store(), "вкл", "on")
                                        : InLanguage(store(), "выкл", "off")));
    SetColour(switches[i], on ? kOn : kOff);
  }
}
