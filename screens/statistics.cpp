#include <array>
#include <string>

#include "menus/scene_url_controller.h"
#include "screens/builders.h"
#include "screens/layout.h"
#include "screens/navigation.h"
#include "statistics/stats_text_controller.h"
#include "texts/guide_texts.h"
#include "texts/screen_texts.h"

using namespace layout;

void BuildStatistics(Object& root) {
  Backdrop(root);
  SceneUrlController& navigation = Navigation(root);
  StatsLang& captions = Holder(root, "Texts").Add<StatsLang>();
  StatsTextController& values = Holder(root, "Values").Add<StatsTextController>();
  StatsGuideLang& title = Holder(root, "TitleTexts").Add<StatsGuideLang>();
  Bind(title, "title_text", Text(root, "Title", {0.0f, 4.4f}, kTitle));

  Object& back = BackButton(root, navigation);
  Bind(captions, "back_text", back);
  // The progress screen, at the other bottom corner.
  Object& progress = PlacedButton(
      root, "Progress",
      Place{{-kBackButton.at.x, kBackButton.at.y}, kBackButton.size, Anchor::kBottomRight});
  OnClick(progress, navigation, "OpenScene", Arg::String("Progress"));
  Bind(captions, "progress_text", progress);

  // One column per skill: its name, its level, its experience against the level's cost.
  struct SkillColumn {
    const char* name;
    const char* caption;
    const char* level;
    const char* experience;
    float x;
  };
  constexpr std::array<SkillColumn, 3> kColumns{{
      {"Reaction", "react_text", "react_lvl_text", "react_exp_text", -5.4f},
      {"Speed", "speed_text", "speed_lvl_text", "speed_exp_text", 0.0f},
      {"Attention", "attent_text", "att_lvl_text", "att_exp_text", 5.4f},
  }};
  for (const SkillColumn& skill : kColumns) {
    Object& column = Holder(root, skill.name);
    Bind(captions, skill.caption, Text(column, "Name", {skill.x, 3.5f}, kHeading));
    Bind(values, skill.level, Text(column, "Level", {skill.x, 2.75f}, kTitle));
    Bind(values, skill.experience,
         Text(column, "Experience", {skill.x, 2.05f}, kBody, "", Align::kCentre, kMutedText));
  }

  // The counters, one a row: the caption on the left, its number on the right. Caption and
  // number share a field name on the two components.
  constexpr std::array<const char*, 8> kCounters{"react_completed_text",
                                                 "speed_completed_text",
                                                 "att_completed_text",
                                                 "all_completed_text",
                                                 "achievements_completed_text",
                                                 "boosters_completed_text",
                                                 "streak_text",
                                                 "best_streak_text"};
  Object& counters = Panel(root, "Counters", {0.0f, -1.0f}, {13.6f, 5.3f});
  // The numbers at the rows' end take this much at most; the captions run up to them.
  constexpr float kNumberRoom = 2.0f;
  for (std::size_t row = 0; row < kCounters.size(); ++row) {
    const float y = 1.25f - 0.62f * static_cast<float>(row);
    const std::string number = std::to_string(row + 1);
    Bind(captions, kCounters[row],
         RoomUntil(Text(counters, "Caption" + number, {-6.2f, y}, kBody, "", Align::kLeft),
                   6.2f - kNumberRoom));
    Bind(values, kCounters[row],
         Text(counters, "Value" + number, {6.2f, y}, kBody, "", Align::kRight));
  }
}
