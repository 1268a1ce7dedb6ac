#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "menus/scene_url_controller.h"
#include "screens/builders.h"
#include "screens/layout.h"
#include "screens/navigation.h"
#include "statistics/stats_text_controller.h"
#include "texts/guide_texts.h"
#include "texts/screen_texts.h"

using namespace layout;

namespace {

// Sideways each skill's column is this wide, side by side, and the counters' panel at least
// this wide under them; upright the rows take the screen's width, up to the panel's.
constexpr float kSkillWidth = 5.4f;
constexpr float kPanelWidth = 13.6f;
constexpr float kPanelPadding = 0.3f;
constexpr float kRowGap = 0.2f;
// Between the title, the skills and the panel; upright, where there is room to spare, between
// every row too.
constexpr float kSectionGap = 0.15f;
constexpr float kUprightGap = 0.32f;

// What the statistics screen shows, as the layout arranges it.
struct StatisticsParts {
  Object* title = nullptr;
  struct Skill {
    Object* name;
    Object* level;
    Object* experience;
  };
  std::vector<Skill> skills;
  Object* panel = nullptr;
  struct Counter {
    Object* caption;
    Object* value;
  };
  std::vector<Counter> counters;
  Object* back = nullptr;  // the bottom corners' buttons, which the layout keeps clear of
  Object* progress = nullptr;
};

// Sideways a skill is a column: its name over its level over its experience, centred.
// Upright it is a row: its name over its experience at the left, its level at the right; the
// name and the experience stand at the left of their boxes there, the level at the right, as
// the counters' captions and numbers do.
Item SkillItem(const StatisticsParts::Skill& skill, bool upright) {
  skill.name->label()->align = upright ? Align::kLeft : Align::kCentre;
  skill.experience->label()->align = upright ? Align::kLeft : Align::kCentre;
  skill.level->label()->align = upright ? Align::kRight : Align::kCentre;
  if (!upright) {
    return Column({Words(*skill.name), Words(*skill.level), Words(*skill.experience)}, 0.0f)
        .AtLeast(kSkillWidth);
  }
  const Item left = Column({Words(*skill.name), Words(*skill.experience)}, 0.0f);
  return Row({Item(left).Grow(), Words(*skill.level)});
}

// The counters' panel: a caption and its number a row, the caption wrapping in what its number
// leaves it.
Item CountersItem(const StatisticsParts& parts, float gap) {
  std::vector<Item> rows;
  for (const StatisticsParts::Counter& counter : parts.counters) {
    rows.push_back(Row({Words(*counter.caption).Grow(), Words(*counter.value)}));
  }
  return Framed(*parts.panel, Column(rows, gap), kPanelPadding);
}

// The title, the skills and the counters, one under another above the bottom corners' buttons:
// sideways the skills side by side, upright a row each, the screen's width. Sideways on a
// screen too low for that, the panel may reach down between the corners' buttons where it fits
// between them.
std::vector<Area> ArrangeStatistics(const StatisticsParts& parts, const Screen& screen) {
  const bool upright = screen.upright();
  std::vector<Item> skills;
  for (const StatisticsParts::Skill& skill : parts.skills) {
    skills.push_back(SkillItem(skill, upright));
  }
  const Vec3 at_back = parts.back->position();
  const Vec3 at_progress = parts.progress->position();
  const ScreenRect back = BoxOnScreen(screen.view, {at_back.x, at_back.y}, parts.back->size());
  const ScreenRect progress =
      BoxOnScreen(screen.view, {at_progress.x, at_progress.y}, parts.progress->size());
  const ScreenRect& inside = screen.inside;
  const ScreenRect above{inside.left, std::max(back.top, progress.top) + kSectionGap, inside.right,
                         inside.top};
  if (upright) {
    // The skills' rows in line with the panel's rows, a little apart.
    const Item skill_rows =
        Row({Space(kPanelPadding), Column(skills, kUprightGap).Grow(), Space(kPanelPadding)}, 0.0f);
    const float half = std::min(above.width(), kPanelWidth) * 0.5f;
    const float middle = above.centre().x;
    Item column = Column({Words(*parts.title), skill_rows, CountersItem(parts, kUprightGap).Fill()},
                         kUprightGap);
    return {
        {column.Fill(), {middle - half, above.bottom, middle + half, above.top}, Stand::kStart}};
  }
  const Item title = Words(*parts.title);
  const Item skills_row = Row(skills, 0.0f);
  const Item panel = CountersItem(parts, kRowGap).AtLeast(kPanelWidth);
  Item column = Column({title, skills_row, panel}, kSectionGap);
  if (Fits(column, above)) return {{column.Fill(), above}};
  const ScreenRect down{inside.left, inside.bottom, inside.right, inside.top};
  const Item between = Row({Space(back.right + kSectionGap - inside.left), panel,
                            Space(inside.right - progress.left + kSectionGap)},
                           0.0f);
  Item reaching = Column({title, skills_row, Item(between).Fill()}, kSectionGap);
  if (Fits(reaching, down)) return {{reaching.Fill(), down}};
  return {{column.Fill(), above}};
}

}  // namespace

void BuildStatistics(Object& root) {
  Backdrop(root);
  SceneUrlController& navigation = Navigation(root);
  StatsLang& captions = Holder(root, "Texts").Add<StatsLang>();
  StatsTextController& values = Holder(root, "Values").Add<StatsTextController>();
  StatsGuideLang& title = Holder(root, "TitleTexts").Add<StatsGuideLang>();
  StatisticsParts parts;
  parts.title = &Text(root, "Title", {}, kTitle);
  Bind(title, "title_text", *parts.title);

  Object& back = BackButton(root, navigation);
  Bind(captions, "back_text", back);
  // The progress screen, at the other bottom corner.
  Object& progress = PlacedButton(
      root, "Progress",
      Place{{-kBackButton.at.x, kBackButton.at.y}, kBackButton.size, Anchor::kBottomRight});
  OnClick(progress, navigation, "OpenScene", Arg::String("Progress"));
  Bind(captions, "progress_text", progress);
  parts.back = &back;
  parts.progress = &progress;

  // Each skill: its name, its level, its experience against the level's cost.
  struct SkillFields {
    const char* name;
    const char* caption;
    const char* level;
    const char* experience;
  };
  constexpr std::array<SkillFields, 3> kSkills{{
      {"Reaction", "react_text", "react_lvl_text", "react_exp_text"},
      {"Speed", "speed_text", "speed_lvl_text", "speed_exp_text"},
      {"Attention", "attent_text", "att_lvl_text", "att_exp_text"},
  }};
  for (const SkillFields& skill : kSkills) {
    Object& holder = Holder(root, skill.name);
    StatisticsParts::Skill& shown = parts.skills.emplace_back();
    shown.name = &Text(holder, "Name", {}, kHeading);
    shown.level = &Text(holder, "Level", {}, kTitle);
    shown.experience = &Text(holder, "Experience", {}, kBody, "", Align::kCentre, kMutedText);
    Bind(captions, skill.caption, *shown.name);
    Bind(values, skill.level, *shown.level);
    Bind(values, skill.experience, *shown.experience);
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
  parts.panel = &Panel(root, "Counters", {}, {kPanelWidth, 1.0f});
  for (std::size_t row = 0; row < kCounters.size(); ++row) {
    const std::string number = std::to_string(row + 1);
    Object& caption = Text(*parts.panel, "Caption" + number, {}, kBody, "", Align::kLeft);
    Object& value = Text(*parts.panel, "Value" + number, {}, kBody, "", Align::kRight);
    Bind(captions, kCounters[row], caption);
    Bind(values, kCounters[row], value);
    parts.counters.push_back({&caption, &value});
  }
  KeepLaidOut(root, [parts](const Screen& screen) { return ArrangeStatistics(parts, screen); });
}
