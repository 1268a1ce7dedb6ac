#include <vector>

#include "menus/progress_file_buttons.h"
#include "menus/scene_url_controller.h"
#include "menus/settings_switches.h"
#include "screens/builders.h"
#include "screens/layout.h"
#include "screens/navigation.h"
#include "texts/spoken_texts.h"

using namespace layout;

namespace {

constexpr Point2 kSwitchSize{2.4f, kFingerHigh};
// Sideways the rows stand this wide in the screen's middle; upright they take its width.
constexpr float kRowsWidth = 12.4f;
constexpr float kRowGap = 0.17f;

// A caption at the left, wrapping in what the buttons at the right leave it.
Item CaptionRow(Object& caption, std::vector<Object*> buttons) {
  std::vector<Item> items = {Words(caption).Grow()};
  for (Object* button : buttons) items.push_back(Fitted(*button));
  return Row(items, kItemGap);
}

}  // namespace

// The settings: a caption and a switch a row, the progress files where the front end offers
// them and how a transfer went under them, and Back to the main menu.
void BuildSettings(Object& root) {
  Backdrop(root);
  SceneUrlController& navigation = Navigation(root);
  Object& title = Text(root, "Title", {}, kTitle);
  Object& back = BackButton(root, navigation);
  SettingsSwitches& settings = Holder(root, "Settings").Add<SettingsSwitches>();
  std::vector<Object*> captions;
  std::vector<Object*> switches;
  std::vector<Item> rows = {Words(title)};
  for (const SettingRow& setting : kSettings) {
    const std::string row(setting.name);
    Object& caption = Text(root, "Caption_" + row, {}, kBody, "", Align::kLeft);
    Object& button = ButtonBox(root, std::string(spoken::kSwitchPrefix) + row, {}, kSwitchSize);
    OnClick(button, settings, "Switch", Arg::String(row));
    captions.push_back(&caption);
    switches.push_back(&button);
    rows.push_back(CaptionRow(caption, {&button}));
  }
  Bind(settings, "title_text", title);
  Bind(settings, "back_text", back);
  Bind(settings, "captions", captions);
  Bind(settings, "switches", switches);

  // One more row: the progress saved to a file and read from one, and how it went below.
  ProgressFileButtons& files = Holder(root, "FileButtons").Add<ProgressFileButtons>();
  Object& row = Holder(root, "Files");
  Bind(files, "files_row", row);
  Object& caption = Text(row, "Caption", {}, kBody, "", Align::kLeft);
  Bind(files, "caption_text", caption);
  Object& save = ButtonBox(row, "SaveFile", {}, kSwitchSize);
  OnClick(save, files, "SaveProgressFile");
  Bind(files, "save_button", save);
  Object& open = ButtonBox(row, "OpenFile", {}, kSwitchSize);
  OnClick(open, files, "OpenProgressFile");
  Bind(files, "open_button", open);
  Object& transfer = Text(row, "Transfer", {}, kSmall, "", Align::kRight, kMutedText);
  Bind(files, "transfer_text", transfer);
  rows.push_back(CaptionRow(caption, {&save, &open}));

  // The rows above Back, in the middle (upright, the screen's whole width, from its top); how a
  // transfer went
  // on Back's line, from the rows' right edge towards Back.
  KeepLaidOut(root, [rows, &back, &transfer](const Screen& screen) {
    const ScreenRect& inside = screen.inside;
    const float half = screen.upright() ? inside.width() * 0.5f : kRowsWidth * 0.5f;
    const float middle = inside.centre().x;
    const Vec3 at = back.position();
    const ScreenRect beside_back = BoxOnScreen(screen.view, {at.x, at.y}, back.size());
    return std::vector<Area>{
        {Column(rows, kRowGap).Fill(),
         {middle - half, screen.AboveBottomCorners(), middle + half, inside.top},
         screen.upright() ? Stand::kStart : Stand::kMiddle},
        {Words(transfer),
         {beside_back.right + kItemGap, beside_back.bottom, middle + half, beside_back.top}}};
  });
}
