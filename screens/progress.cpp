#include <array>
#include <string>
#include <vector>

#include "menus/scene_url_controller.h"
#include "statistics/progress_controller.h"
#include "screens/builders.h"
#include "screens/layout.h"
#include "screens/navigation.h"
#include "texts/screen_texts.h"

using namespace layout;

namespace {

// The centre of the board that holds the chart.
constexpr Point2 kBoard{2.35f, 0.1f};

}  // namespace

void BuildProgress(Object& root) {
  Backdrop(root);
  SceneUrlController& navigation = Navigation(root);
  ProgressLang& captions = Holder(root, "Texts").Add<ProgressLang>();
  ProgressController& progress = Holder(root, "Values").Add<ProgressController>();

  Bind(captions, "title_text", Text(root, "Title", {0.0f, 4.35f}, kTitle));
  Object& back = ButtonBox(root, "Back", kBackButton.at, kBackButton.size);
  OnClick(back, navigation, "OpenScene", Arg::String("Statistics"));
  Bind(captions, "back_text", back);

  // Per skill a row of its regimes' buttons, each named by the screen it shows.
  struct SkillRow {
    const char* name;
    const char* caption;
    std::array<const char*, 6> screens;
    float y;
  };
  const std::array<SkillRow, 3> kSkills{{
      {"Reaction",
       "react_text",
       {"Reaction_1", "Reaction_2", "Reaction_3", "Reaction_4", "Reaction_5", "Reaction_6"},
       2.6f},
      {"Speed",
       "speed_text",
       {"Speed_1", "Speed_2", "Speed_3", "Speed_4", "Speed_5", "Speed_6"},
       0.7f},
      {"Attention",
       "attent_text",
       {"Attention_1", "Attention_2", "Attention_3", "Attention_4", "Attention_5", "Attention_6"},
       -1.2f},
  }};
  std::vector<Object*> buttons;
  for (const SkillRow& skill : kSkills) {
    Object& row = Holder(root, skill.name);
    Bind(captions, skill.caption,
         Text(row, "Name", {-8.5f, skill.y + 0.6f}, kBody, "", Align::kLeft));
    for (std::size_t i = 0; i < skill.screens.size(); ++i) {
      Object& button =
          ButtonBox(row, skill.screens[i], {-8.2f + 0.76f * static_cast<float>(i), skill.y - 0.1f},
                    {0.64f, 0.64f}, std::to_string(i + 1));
      OnClick(button, progress, "ShowRegime", Arg::String(skill.screens[i]));
      buttons.push_back(&button);
    }
  }
  Bind(progress, "regime_buttons", buttons);

  // The chart of the chosen regime on a board at the right: its scale at the left, its best
  // at its line, its count and trend below. Places are given from the board's centre.
  const auto on_board = [](float x, float y) { return Point2{kBoard.x + x, kBoard.y + y}; };
  Object& board = Panel(root, "Board", kBoard, {12.2f, 7.6f});
  Bind(progress, "title_text",
       Text(board, "Regime", on_board(-5.8f, 3.25f), kHeading, "", Align::kLeft));
  Bind(progress, "better_text",
       Text(board, "Better", on_board(5.8f, 3.25f), kSmall, "", Align::kRight, kMutedText));
  Object& chart = Holder(board, "Chart", on_board(0.5f, 0.35f));
  chart.SetSize({10.4f, 4.6f});
  chart.image() = Image{};
  Bind(progress, "chart", chart);
  Bind(progress, "high_text",
       Text(board, "High", on_board(-4.45f, 2.47f), kSmall, "", Align::kRight, kMutedText));
  Bind(progress, "low_text",
       Text(board, "Low", on_board(-4.45f, -1.77f), kSmall, "", Align::kRight, kMutedText));
  Bind(progress, "best_text", Text(board, "Best", on_board(-4.1f, 0.0f), kSmall, "", Align::kLeft));
  Object& recent =
      Text(board, "Recent", on_board(0.5f, -2.3f), kSmall, "", Align::kCentre, kMutedText);
  Bind(captions, "recent_text", recent);
  Bind(progress, "recent_text", recent);
  Bind(progress, "empty_text", Text(board, "Empty", on_board(0.0f, 0.35f), kBody));
  Bind(progress, "count_text",
       Text(board, "Count", on_board(-5.8f, -2.85f), kBody, "", Align::kLeft));
  Bind(progress, "trend_text",
       Text(board, "Trend", on_board(-5.8f, -3.4f), kBody, "", Align::kLeft));
}
