#include "menus/progress_file_buttons.h"
#include "menus/scene_url_controller.h"
#include "menus/settings_switches.h"
#include "screens/builders.h"
#include "screens/layout.h"
#include "screens/navigation.h"
#include "texts/spoken_texts.h"

using namespace layout;

namespace {

// The rows' measures: captions from the left, buttons at the right.
constexpr float kCaptionX = -6.0f;
constexpr float kSwitchX = 5.0f;
constexpr Point2 kSwitchSize{2.4f, kFingerHigh};
constexpr float kFirstRowY = 2.5f;
constexpr float kRowStep = 1.3f;

}  // namespace

// The settings: a caption and a switch a row, the progress files where the front end offers
// them, and Back to the main menu.
void BuildSettings(Object& root) {
  Backdrop(root);
  SceneUrlController& navigation = Navigation(root);
  Object& title = Text(root, "Title", {0.0f, 3.6f}, kTitle);
  Object& back = BackButton(root, navigation);
  SettingsSwitches& settings = Holder(root, "Settings").Add<SettingsSwitches>();
  std::vector<Object*> captions;
  std::vector<Object*> switches;
  float y = kFirstRowY;
  for (const SettingRow& setting : kSettings) {
    const std::string row(setting.name);
    captions.push_back(
        &RoomUntil(Text(root, "Caption_" + row, {kCaptionX, y}, kBody, "", Align::kLeft),
                   kSwitchX - kSwitchSize.x / 2));
    Object& button =
        ButtonBox(root, std::string(spoken::kSwitchPrefix) + row, {kSwitchX, y}, kSwitchSize);
    OnClick(button, settings, "Switch", Arg::String(row));
    switches.push_back(&button);
    y -= kRowStep;
  }
  Bind(settings, "title_text", title);
  Bind(settings, "back_text", back);
  Bind(settings, "captions", captions);
  Bind(settings, "switches", switches);

  // One more row: the progress saved to a file and read from one, and how it went below.
  ProgressFileButtons& files = Holder(root, "FileButtons").Add<ProgressFileButtons>();
  Object& row = Holder(root, "Files");
  Bind(files, "files_row", row);
  constexpr float kSaveX = kSwitchX - kSwitchSize.x - 0.2f;
  Bind(files, "caption_text",
       RoomUntil(Text(row, "Caption", {kCaptionX, y}, kBody, "", Align::kLeft),
                 kSaveX - kSwitchSize.x / 2));
  Object& save = ButtonBox(row, "SaveFile", {kSaveX, y}, kSwitchSize);
  OnClick(save, files, "SaveProgressFile");
  Bind(files, "save_button", save);
  Object& open = ButtonBox(row, "OpenFile", {kSwitchX, y}, kSwitchSize);
  OnClick(open, files, "OpenProgressFile");
  Bind(files, "open_button", open);
  // How a transfer went runs left towards Back.
  Bind(files, "transfer_text",
       RoomUntil(Text(row, "Transfer", {kSwitchX + kSwitchSize.x / 2, y - 0.95f}, kSmall, "",
                      Align::kRight, kMutedText),
                 kBackButton.at.x + kBackButton.size.x / 2));
}
