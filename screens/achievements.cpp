#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "menus/scene_url_controller.h"
#include "progress/achievement_steps.h"
#include "screens/achievement_pictures.h"
#include "screens/builders.h"
#include "screens/icons.h"
#include "screens/layout.h"
#include "screens/navigation.h"
#include "statistics/achievement_guide.h"
#include "statistics/achievements_controller.h"
#include "texts/screen_texts.h"

using namespace layout;

namespace {

// A medal, and how far its name stands under it; sideways the medals stand in one row, this
// far apart from middle to middle.
constexpr float kMedalSide = 2.6f;
constexpr float kNameGap = 0.27f;
constexpr float kMedalPitch = 3.2f;
constexpr float kMedalGap = 0.15f;
// Upright, the rows of medals stand this far apart.
constexpr float kMedalRowsGap = 0.5f;
// The hint stands a little down from the top, its medals in the middle of what is left.
constexpr float kAboveHint = 0.1f;
// The hint panel: sideways as large as this at least; upright the screen's width, up to it.
constexpr Point2 kPanelSize{12.4f, 8.6f};
constexpr float kPanelPadding = 0.5f;
constexpr float kStepSide = 1.6f;
constexpr float kStepGap = 0.4f;
constexpr Point2 kCloseSize{2.4f, kFingerHigh};

// An image without a picture yet: the controller sets it.
Object& StepImage(Object& parent, std::string name, float side) {
  Object& image = Holder(parent, std::move(name));
  image.SetSize({side, side});
  image.image() = Image{};
  return image;
}

// What the achievements screen shows, as the layout arranges it.
struct AchievementParts {
  Object* hint = nullptr;
  struct Medal {
    Object* button;
    Object* name;
  };
  std::vector<Medal> medals;
  Object* back = nullptr;  // the bottom corner's button, which the layout keeps clear of
  Object* panel = nullptr;
  Object* title = nullptr;
  Object* tasks = nullptr;
  Object* reward = nullptr;
  Object* steps = nullptr;
  std::vector<Object*> step_images;
  Object* close = nullptr;
};

// A medal over its name, in a cell `width` wide at least; the medals of a row in line at its top
// whatever their names' lines.
Item MedalItem(const AchievementParts::Medal& medal, float width) {
  return Column({Fixed(*medal.button), Words(*medal.name)}, kNameGap)
      .AtLeast(width)
      .Standing(Stand::kStart);
}

// How wide a medal's cell is at least: as wide as the widest name on one line, and as the medal.
float CellWidth(const AchievementParts& parts, float least) {
  float cell = std::max(least, kMedalSide);
  for (const AchievementParts::Medal& medal : parts.medals) {
    const Label& name = *medal.name->label();
    cell = std::max(cell, TextRoom(name.text, name.height));
  }
  return cell;
}

// The medals in cells of one width: sideways in one row (the names wrapping where the width
// runs short); upright in rows of as many as stand side by side with their names on one line
// each, as far apart as the medals stand sideways (two at least), sharing the width out, the
// last row's medals in the middle.
Item MedalsItem(const AchievementParts& parts, const Screen& screen, float width) {
  if (!screen.upright()) {
    // The outer names keep a text's margin from the edges.
    const float share =
        (width - 2.0f * kTextMargin - kMedalGap * static_cast<float>(parts.medals.size() - 1)) /
        static_cast<float>(parts.medals.size());
    const float cell = std::min(CellWidth(parts, kMedalPitch - kMedalGap), share);
    std::vector<Item> row;
    for (const AchievementParts::Medal& medal : parts.medals) row.push_back(MedalItem(medal, cell));
    return Row(row, kMedalGap);
  }
  const float apart = kMedalPitch - kMedalSide;
  const auto fit = static_cast<std::size_t>((width + apart) / (CellWidth(parts, 0.0f) + apart));
  const std::size_t count = std::clamp<std::size_t>(fit, 2, parts.medals.size());
  const float cell =
      (width - kMedalGap * static_cast<float>(count - 1)) / static_cast<float>(count);
  std::vector<Item> rows;
  for (std::size_t first = 0; first < parts.medals.size(); first += count) {
    std::vector<Item> row;
    for (std::size_t i = first; i < std::min(first + count, parts.medals.size()); ++i) {
      row.push_back(MedalItem(parts.medals[i], cell));
    }
    rows.push_back(Row(row, kMedalGap));
  }
  return Column(rows, kMedalRowsGap);
}

// The hint panel: its title, the tasks, the reward and the count of steps reached, a picture
// per step, and Close. Sideways as it always stood: the reward and the count on one line, the
// pictures in the middle of the lowest line and Close at its right, the tasks' room kept. Upright
// one column of them, the reward a little apart from the tasks and over the count, Close at the
// right under the pictures. The tasks take the panel's width whatever they say, so that the
// panel keeps its size from one medal to the next.
Item PanelItem(const AchievementParts& parts, bool upright, float width) {
  const Item tasks = Words(*parts.tasks, width - 2.0f * kPanelPadding);
  parts.steps->label()->align = upright ? Align::kLeft : Align::kRight;
  std::vector<Item> images;
  for (Object* image : parts.step_images) images.push_back(Fixed(*image));
  const Item pictures = Row(images, kStepGap);
  if (upright) {
    const Item column =
        Column({Words(*parts.title), tasks, Space(kItemGap), Words(*parts.reward),
                Words(*parts.steps), pictures, Row({Space().Grow(), Fitted(*parts.close)})});
    return Framed(*parts.panel, column, kPanelPadding);
  }
  const Item reward = Row({Words(*parts.reward).Grow(), Words(*parts.steps)}, kTextGap);
  const Item lowest =
      Row({Space(kCloseSize.x), Item(pictures).Grow(), Fitted(*parts.close).Standing(Stand::kEnd)});
  const Item column = Column({Words(*parts.title), tasks, Space().Grow(), reward, lowest});
  return Framed(*parts.panel, column, kPanelPadding).AtLeast(kPanelSize.x, kPanelSize.y);
}

// The hint at the top, the medals in the middle of what is left above Back; the hint panel in
// the screen's middle, over them.
std::vector<Area> ArrangeAchievements(const AchievementParts& parts, const Screen& screen) {
  const bool upright = screen.upright();
  const Vec3 at = parts.back->position();
  const ScreenRect back = BoxOnScreen(screen.view, {at.x, at.y}, parts.back->size());
  const ScreenRect& inside = screen.inside;
  const ScreenRect room{inside.left, back.top + kItemGap, inside.right, inside.top};
  Item column = Column({Space(kAboveHint), Words(*parts.hint), Space().Grow(),
                        MedalsItem(parts, screen, room.width()), Space().Grow()});
  column.AtLeast(0.0f, room.height());
  ScreenRect panel_room = inside;
  if (upright) {
    const float half = std::min(inside.width(), kPanelSize.x) * 0.5f;
    panel_room.left = inside.centre().x - half;
    panel_room.right = inside.centre().x + half;
  }
  Item panel = PanelItem(parts, upright, upright ? panel_room.width() : kPanelSize.x);
  if (upright) panel.Fill();
  return {{column, room}, {panel, panel_room}};
}

}  // namespace

void BuildAchievements(Object& root) {
  Backdrop(root);
  SceneUrlController& navigation = Navigation(root);
  ShopLang& captions = Holder(root, "Texts").Add<ShopLang>();
  Achievements_Controller& controller = Holder(root, "Controller").Add<Achievements_Controller>();
  AchievementGuide& guide = Holder(root, "Guide").Add<AchievementGuide>();
  AchievementParts parts;

  parts.hint = &Text(root, "Hint", {}, kHeading);
  Bind(captions, "achievement_hint_text", *parts.hint);
  parts.back = &BackButton(root, navigation);
  Bind(captions, "back_text", *parts.back);

  // The achievements by number; each button shows the picture of its steps reached and opens
  // the hint panel.
  struct Achievement {
    const char* button;
    const char* sprites;
  };
  constexpr std::array<Achievement, kAchievementCount> kAchievements{{
      {"ReactionAchievement", "react_sprites"},
      {"SpeedAchievement", "speed_sprites"},
      {"AttentionAchievement", "att_sprites"},
      {"BoostersAchievement", "boost_sprites"},
      {"TrainingsAchievement", "played_sprites"},
  }};
  std::vector<Object*> main_images;
  std::vector<Object*> names;
  for (int number = 0; number < kAchievementCount; ++number) {
    const Achievement& achievement = kAchievements[number];
    Object& button = IconButton(root, achievement.button, {}, kMedalSide, nullptr);
    OnClick(button, controller, "OpenPanel", Arg::Number(number));
    OnClick(button, guide, "ShowGuide", Arg::Number(number));
    Object& name = Text(root, std::string(achievement.button) + "Name", {}, kSmall);
    parts.medals.push_back({&button, &name});
    names.push_back(&name);
    main_images.push_back(&button);
    Bind(controller, achievement.sprites, AchievementPictures(number));
  }
  Bind(controller, "ach_img_main", main_images);
  Bind(guide, "names", names);

  // The hint panel, over the medals: the tasks, the reward, a picture per step, and Close.
  Object& panel = ModalPanel(root, "HintPanel", {}, kPanelSize);
  parts.panel = &panel;
  Bind(controller, "achievement_hint_panel", panel);
  parts.title = &Text(panel, "Title", {}, kHeading);
  Bind(guide, "title_text", *parts.title);
  parts.steps = &Text(panel, "Steps", {}, kSmall, "", Align::kRight, kMutedText);
  Bind(guide, "steps_text", *parts.steps);
  parts.tasks = &Text(panel, "Tasks", {}, kBody, "", Align::kLeft);
  Bind(controller, "task_text", *parts.tasks);
  parts.reward = &Text(panel, "Reward", {}, kBody, "", Align::kLeft, kMutedText);
  Bind(controller, "reward_text", *parts.reward);
  for (int step = 0; step < kStepsPerAchievement; ++step) {
    parts.step_images.push_back(&StepImage(panel, "Step" + std::to_string(step + 1), kStepSide));
  }
  Bind(controller, "hint_panel_img", parts.step_images);
  parts.close = &ButtonBox(panel, "Close", {}, kCloseSize);
  OnClick(*parts.close, controller, "ClosePanel");
  Bind(captions, "close_text", *parts.close);
  KeepLaidOut(root, [parts](const Screen& screen) { return ArrangeAchievements(parts, screen); });
}
