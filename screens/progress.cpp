#include <array>
#include <span>
#include <string>
#include <vector>

#include "menus/scene_url_controller.h"
#include "progress/regimes.h"
#include "screens/builders.h"
#include "screens/layout.h"
#include "screens/navigation.h"
#include "statistics/progress_controller.h"
#include "texts/screen_texts.h"

using namespace layout;

namespace {

// The centre of the board that holds the chart.
constexpr Point2 kBoard{2.35f, 0.1f};
// The column of skill tabs and regime buttons at the board's left.
constexpr float kColumnX = -6.325f;
constexpr float kColumnWidth = 4.4f;
constexpr float kFirstTabY = 3.3f;
constexpr float kTabPitch = 1.3f;
constexpr float kGap = kTabPitch - kFingerHigh;
// Three regimes fill the tabs' width.
constexpr float kRegimeSide = (kColumnWidth - 2.0f * kGap) / 3.0f;
constexpr Point2 kRegimeSize{kRegimeSide, kRegimeSide};
constexpr Point2 kRegimePitch{kRegimeSide + kGap, kRegimeSide + kGap};
constexpr float kFirstRegimeY = -0.75f;
// Where the line under the chart is shared out, right of the board's middle.
constexpr float kRecentShare = 1.6f;

}  // namespace

void BuildProgress(Object& root) {
  Backdrop(root);
  SceneUrlController& navigation = Navigation(root);
  ProgressLang& captions = Holder(root, "Texts").Add<ProgressLang>();
  ProgressController& progress = Holder(root, "Values").Add<ProgressController>();

  Bind(captions, "title_text", Text(root, "Title", {0.0f, 4.35f}, kTitle));
  Object& back = BackButton(root, navigation, "Statistics");
  Bind(captions, "back_text", back);

  // At the left, a tab per skill, and under them the chosen skill's regimes in rows of three,
  // each named by the screen it shows and numbered; every one a finger's size.
  constexpr std::array<const char*, 3> kCaptions{"react_text", "speed_text", "attent_text"};
  static_assert(kCaptions.size() == kSkillNames.size());
  Object& tab_holder = Holder(root, "Tabs");
  std::vector<Object*> tabs;
  std::vector<Object*> buttons;
  for (std::size_t s = 0; s < kSkillNames.size(); ++s) {
    const std::string skill(kSkillNames[s]);
    const std::span<const Regime> regimes = RegimesOf(s);
    Object& tab =
        ButtonBox(tab_holder, skill, {kColumnX, kFirstTabY - kTabPitch * static_cast<float>(s)},
                  {kColumnWidth, kFingerHigh});
    Bind(captions, kCaptions[s], tab);
    OnClick(tab, progress, "ShowRegime", Arg::String(std::string(regimes.front().screen)));
    tabs.push_back(&tab);
    Object& row = Holder(root, skill);
    for (std::size_t i = 0; i < regimes.size(); ++i) {
      const std::string screen(regimes[i].screen);
      const float column = static_cast<float>(i % 3) - 1.0f;
      const float line = static_cast<float>(i / 3);
      Object& button = ButtonBox(
          row, screen, {kColumnX + kRegimePitch.x * column, kFirstRegimeY - kRegimePitch.y * line},
          kRegimeSize, std::to_string(regimes[i].number), kHeading);
      OnClick(button, progress, "ShowRegime", Arg::String(screen));
      buttons.push_back(&button);
    }
  }
  Bind(progress, "skill_tabs", tabs);
  Bind(progress, "regime_buttons", buttons);

  // The chart of the chosen regime on a board at the right: its scale at the left, its best
  // at its line, its count and trend below. Places are given from the board's centre.
  const auto on_board = [](float x, float y) { return Point2{kBoard.x + x, kBoard.y + y}; };
  Object& board = Panel(root, "Board", kBoard, {12.2f, 7.6f});
  // The lines that two texts share, the one from the left and the other from the right, are
  // shared out at the board's middle.
  const auto half_line = [](Object& label) -> Object& {
    return RoomUntil(label, kBoard.x, kTextGap / 2);
  };
  // The regime's title, its skill and card name, has the top line to itself.
  Bind(progress, "title_text",
       RoomUntil(Text(board, "Regime", on_board(-5.8f, 3.25f), kHeading, "", Align::kLeft),
                 on_board(5.8f, 0.0f).x));
  Object& chart = Holder(board, "Chart", on_board(0.5f, 0.35f));
  chart.SetSize({10.4f, 4.6f});
  chart.image() = Image{};
  Bind(progress, "chart", chart);
  Bind(progress, "high_text",
       Text(board, "High", on_board(-4.45f, 2.47f), kSmall, "", Align::kRight, kMutedText));
  Bind(progress, "low_text",
       Text(board, "Low", on_board(-4.45f, -1.77f), kSmall, "", Align::kRight, kMutedText));
  Bind(progress, "best_text", Text(board, "Best", on_board(-4.1f, 0.0f), kSmall, "", Align::kLeft));
  // Under the chart, what runs across it (the trainings, newest on the right) and which way is
  // better up it; the first is the longer.
  const float recent_until = on_board(kRecentShare, 0.0f).x;
  Object& recent =
      RoomUntil(Text(board, "Recent", on_board(-5.8f, -2.3f), kSmall, "", Align::kLeft, kMutedText),
                recent_until, kTextGap / 2);
  Bind(
      progress, "better_text",
      RoomUntil(Text(board, "Better", on_board(5.8f, -2.3f), kSmall, "", Align::kRight, kMutedText),
                recent_until, kTextGap / 2));
  Bind(captions, "recent_text", recent);
  Bind(progress, "recent_text", recent);
  Bind(progress, "empty_text", Text(board, "Empty", on_board(0.0f, 0.35f), kBody));
  Bind(progress, "count_text",
       half_line(Text(board, "Count", on_board(-5.8f, -2.85f), kBody, "", Align::kLeft)));
  Bind(progress, "trend_text",
       Text(board, "Trend", on_board(-5.8f, -3.4f), kBody, "", Align::kLeft));
  Bind(progress, "form_text",
       half_line(Text(board, "Form", on_board(5.8f, -2.85f), kBody, "", Align::kRight)));
  // Every skill's form, under the board.
  Bind(progress, "skill_forms_text",
       Text(root, "SkillForms", {kBoard.x, -4.3f}, kBody, "", Align::kCentre, kMutedText));
}
