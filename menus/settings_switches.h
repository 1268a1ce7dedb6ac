#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "feedback/settings.h"

// The settings screen: one switch per setting of the settings' table, each a button that shows
// and flips it, with the screen's title and Back button, all in the current language. The
// settings themselves are kept by the game's assembly; this reads and sets them.
class SettingsSwitches : public Behaviour<SettingsSwitches> {
 public:
  static constexpr const char* kClassName = "SettingsSwitches";

  void Declare(Fields& fields) override;
  void Start() override;
  // Flips the setting of that name and shows it; a name that is no setting changes nothing
  // and says so in one line of the debug log.
  void Switch(const std::string& name);

  Object* title_text = nullptr;
  Object* back_text = nullptr;
  // In the table's order.
  std::vector<Object*> captions = std::vector<Object*>(std::size(kSettings), nullptr);
  std::vector<Object*> switches = std::vector<Object*>(std::size(kSettings), nullptr);

 private:
  void Show();
};
