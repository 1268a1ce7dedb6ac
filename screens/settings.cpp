#include "menus/scene_url_controller.h"
#include "menus/settings_switches.h"
#include "screens/builders.h"
#include "screens/layout.h"
#include "screens/navigation.h"

using namespace layout;

// The settings: a caption and a switch a row, and Back to the main menu.
void BuildSettings(Object& root) {
  Backdrop(root);
  SceneUrlController& navigation = Navigation(root);
  Object& title = Text(root, "Title", {0.0f, 3.6f}, kTitle);
  Object& back = BackButton(root, navigation);
  SettingsSwitches& settings = Holder(root, "Settings").Add<SettingsSwitches>();
  std::vector<Object*> captions;
  std::vector<Object*> switches;
  float y = 1.9f;
  for (const char* name : SettingsSwitches::kNames) {
    const std::string row = name;
    captions.push_back(&Text(root, "Caption_" + row, {-6.0f, y}, kBody, "", Align::kLeft));
    Object& button = ButtonBox(root, "Switch_" + row, {5.0f, y}, {2.4f, kFingerHigh});
    OnClick(button, settings, "Switch", Arg::String(row));
    switches.push_back(&button);
    y -= 1.35f;
  }
  Bind(settings, "title_text", title);
  Bind(settings, "back_text", back);
  Bind(settings, "captions", captions);
  Bind(settings, "switches", switches);
}
