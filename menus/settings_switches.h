#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

// The settings screen: one switch per setting, each a button that shows and flips it, with
// the screen's title and Back button, all in the current language. The settings themselves
// are kept by the game's assembly; this only reads and sets them by name.
class SettingsSwitches : public Behaviour<SettingsSwitches> {
 public:
  static constexpr const char* kClassName = "SettingsSwitches";
  // The settings in the screen's order, by the names the assembly keeps them under.
  static constexpr const char* kNames[] = {"sound", "vibration", "colour_cues", "reduced_motion"};

  void Declare(Fields& fields) override;
  void Start() override;
  // Flips the setting of that name and shows it.
  void Switch(const std::string& name);

  Object* title_text = nullptr;
  Object* back_text = nullptr;
  std::vector<Object*> captions = std::vector<Object*>(std::size(kNames), nullptr);
  std::vector<Object*> switches = std::vector<Object*>(std::size(kNames), nullptr);

 private:
  void Show();
};
