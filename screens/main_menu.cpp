#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "ads/ads_initializer.h"
#include "feedback/ball_colours.h"
#include "menus/choose_regime.h"
#include "menus/language_hint.h"
#include "menus/scene_url_controller.h"
#include "menus/today_card.h"
#include "progress/regimes.h"
#include "progress/stats_controller.h"
#include "progress/stats_increaser.h"
#include "screens/builders.h"
#include "screens/icons.h"
#include "screens/layout.h"
#include "screens/navigation.h"
#include "statistics/level_moment.h"
#include "texts/screen_texts.h"

using namespace layout;

namespace {

// The menu's buttons as wide as the day's card's entries, side by side, and a finger high.
constexpr float kButtonWidth = 5.2f;
constexpr float kCardWidth = 5.4f;
// The card's entries: their mark and their two lines.
constexpr float kMarkSide = 0.62f;
constexpr float kEntryPadding = 0.12f;
constexpr float kColumnsGap = 0.6f;
// The language button in the top left corner, and the room of its hint beside it.
constexpr Place kLanguagePlace{{-7.5f, 4.2f}, {1.5f, kFingerHigh}, Anchor::kTopLeft};
constexpr float kLanguageHintRoom = 3.0f;

// What the main menu shows, as the layout arranges it.
struct MenuParts {
  Object* title = nullptr;
  std::vector<Object*> balls;
  std::vector<Object*> buttons;  // Play, Achievements, Statistics, top to bottom
  Object* language = nullptr;    // the top corners' buttons, which the layout keeps clear of
  Object* settings = nullptr;
  Object* language_hint = nullptr;  // beside the language button
  Object* moment = nullptr;         // what this start's level-up pass raised, and its lines
  Object* moment_lines = nullptr;
  Object* panel = nullptr;  // the day's card
  Object* heading = nullptr;
  Object* streak = nullptr;
  struct Entry {
    Object* button;
    Object* mark;
    Object* name;
    Object* skill;
  };
  std::vector<Entry> entries;
};

void AddTodayCard(Object& root, MenuParts* parts) {
  Object& panel = Panel(root, "Today", {}, {kCardWidth, 1.0f});
  ChooseRegime& chooser = Holder(root, "Chooser").Add<ChooseRegime>();
  TodayCard& card = Holder(root, "TodayCard").Add<TodayCard>();
  parts->panel = &panel;
  parts->heading = &Text(panel, "Heading", {}, kHeading);
  parts->streak = &Text(panel, "Streak", {}, kSmall);
  Bind(card, "chooser", chooser.object());
  Bind(card, "heading_text", *parts->heading);
  Bind(card, "streak_text", *parts->streak);
  Bind(card, "mark_pictures", std::vector<const Picture*>{OpenMark(), DoneMark()});
  std::vector<Object*> entries, names, skills, marks;
  for (const std::string_view skill : kSkillNames) {
    Object& entry = ButtonBox(panel, std::string(skill), {}, {kCardWidth, kFingerHigh});
    OnClick(entry, card, "PlayToday", Arg::String(std::string(skill)));
    Object& mark = Holder(entry, "Mark");
    mark.SetSize({kMarkSide, kMarkSide});
    mark.image() = Image{OpenMark()};
    Object& name = Text(entry, "Name", {}, 0.4f, "", Align::kLeft);
    Object& line = Text(entry, "Skill", {}, kSmall, "", Align::kLeft);
    parts->entries.push_back({&entry, &mark, &name, &line});
    entries.push_back(&entry);
    marks.push_back(&mark);
    names.push_back(&name);
    skills.push_back(&line);
  }
  Bind(card, "entries", entries);
  Bind(card, "names", names);
  Bind(card, "skills", skills);
  Bind(card, "marks", marks);
}

// What this start's level-up pass raised, a line per skill, in a box of its own. It takes no
// press, and is hidden unless a level rose.
void AddLevelMoment(Object& root, Object& progress, MenuParts* parts) {
  Object& moment = Holder(root, "LevelMoment");
  moment.SetSize({1.0f, 1.0f});
  moment.sprite() = Sprite{SpriteShape::kRoundedRect, kPanel};
  LevelMoment& says = Holder(root, "LevelMomentShows").Add<LevelMoment>();
  parts->moment = &moment;
  parts->moment_lines = &Live(Text(moment, "Lines", {}, kBody, "", Align::kCentre, kRecordText));
  Bind(says, "progress", progress);
  Bind(says, "moment", moment);
  Bind(says, "lines_text", *parts->moment_lines);
}

// The name and the three balls, then the buttons a finger high, each as wide as the column.
Item MenuColumn(const MenuParts& parts) {
  std::vector<Item> balls;
  for (Object* ball : parts.balls) balls.push_back(Fixed(*ball));
  std::vector<Item> items = {Words(*parts.title), Row(balls, 0.7f)};
  for (Object* button : parts.buttons) items.push_back(Fitted(*button).Fill());
  return Column(items);
}

// The heading, the streak, and an entry a row: its mark, then the regime's name over the
// skill's line.
Item TodayCardItem(const MenuParts& parts) {
  std::vector<Item> items = {Words(*parts.heading), Words(*parts.streak)};
  for (const MenuParts::Entry& entry : parts.entries) {
    const Item lines = Column({Words(*entry.name).Fill(), Words(*entry.skill).Fill()}, 0.0f);
    items.push_back(
        Framed(*entry.button, Row({Fixed(*entry.mark), Item(lines).Grow()}, 0.25f), kEntryPadding)
            .Fill()
            .AtLeast(0.0f, kFingerHigh));
  }
  return Framed(*parts.panel, Column(items), 0.2f);
}

Item MomentItem(const MenuParts& parts) {
  return Framed(*parts.moment, Words(*parts.moment_lines), 0.25f).Fill();
}

// Sideways: the menu's column at the left, the card at the right, the buttons on the rows of
// the card's entries (both columns end at the bottom, the card's padding under the buttons
// too), between the top corners, and the level's moment over both, clear of the corners. Upright:
// one column, the card under the buttons and the moment under the card, below the top corners.
// Either way the moment's room is kept when it is hidden, so that nothing moves when it shows. The
// language's hint stands right of its button.
std::vector<Area> ArrangeMainMenu(const MenuParts& parts, const Screen& screen) {
  const Vec3 language = parts.language->position();
  const Vec3 settings = parts.settings->position();
  const ScreenRect left =
      BoxOnScreen(screen.view, {language.x, language.y}, parts.language->size());
  const ScreenRect right =
      BoxOnScreen(screen.view, {settings.x, settings.y}, parts.settings->size());
  const Area hint{
      Words(*parts.language_hint),
      {left.right + kTextGap, left.bottom, left.right + kTextGap + kLanguageHintRoom, left.top}};
  if (screen.upright()) {
    const float below = std::min(left.bottom, right.bottom) - kItemGap;
    Item column =
        Column({MenuColumn(parts).Fill(), TodayCardItem(parts).Fill(), MomentItem(parts)});
    return {
        hint,
        {column.Fill(), {screen.inside.left, screen.inside.bottom, screen.inside.right, below}}};
  }
  const float side = left.right + kItemGap - screen.inside.left;
  const ScreenRect between{screen.inside.left + side, screen.inside.bottom,
                           screen.inside.right - side, screen.inside.top};
  std::vector<Item> menu = {MenuColumn(parts).AtLeast(kButtonWidth).Standing(Stand::kEnd),
                            Space(0.2f)};
  const Item columns = Row({Column(menu, 0.0f).Standing(Stand::kEnd),
                            TodayCardItem(parts).AtLeast(kCardWidth).Standing(Stand::kEnd)},
                           kColumnsGap);
  // The moment runs across the top, between the language button and the settings, which
  // reach further in: it keeps as far from either side as the settings stand in.
  const float under_settings = std::max(0.0f, between.right - (right.left - kItemGap));
  const Item moment =
      Row({Space(under_settings), MomentItem(parts).Grow(), Space(under_settings)}, 0.0f);
  return {hint, {Column({Item(moment).Fill(), columns}), between}};
}

}  // namespace

void BuildMainMenu(Object& root) {
  Backdrop(root);
  // First, so that the first-run defaults exist before the texts read the language.
  Object& progress = Holder(root, "Progress");
  progress.Add<StatsController>();
  progress.Add<IncreaseExpBoost>();
  Holder(root, "Ads").Add<AdsInitializer>();

  MenuParts parts;
  parts.title = &Text(root, "Title", {}, kTitle * 1.3f, "sharik");
  parts.balls = {&Disc(root, "RedBall", {}, 0.5f, kRed),
                 &Disc(root, "YellowBall", {}, 0.5f, kYellow),
                 &Disc(root, "BlueBall", {}, 0.5f, kBlue)};

  SceneUrlController& navigation = Navigation(root);
  Object& play = ButtonBox(root, "Play", {}, {kButtonWidth, 1.15f}, "", kHeading);
  Object& achievements = ButtonBox(root, "Achievements", {}, {kButtonWidth, kFingerHigh});
  Object& statistics = ButtonBox(root, "Statistics", {}, {kButtonWidth, kFingerHigh});
  parts.buttons = {&play, &achievements, &statistics};
  // The language, settings and quit buttons keep to the screen's top corners.
  Object& language = PlacedButton(root, "Language", kLanguagePlace);
  Object& quit = IconButton(root, "Quit", {7.6f, 4.2f}, kFingerHigh, QuitIcon());
  Object& settings = IconButton(root, "Settings", {6.25f, 4.2f}, kFingerHigh, GearIcon());
  quit.SetAnchor(Anchor::kTopRight);
  settings.SetAnchor(Anchor::kTopRight);
  parts.language = &language;
  parts.settings = &settings;
  OnClick(play, navigation, "OpenScene", Arg::String("ChooseGame"));
  OnClick(achievements, navigation, "OpenScene", Arg::String("Achievements"));
  OnClick(statistics, navigation, "OpenScene", Arg::String("Statistics"));
  OnClick(language, navigation, "ChangeLangButton");
  OnClick(quit, navigation, "Exit");
  OnClick(settings, navigation, "OpenScene", Arg::String("Settings"));

  MenuLang& texts = Holder(root, "Texts").Add<MenuLang>();
  Bind(texts, "play_text", play);
  Bind(texts, "bon_text", achievements);
  Bind(texts, "lev_text", statistics);
  Bind(texts, "lang_text", language);
  // Where the device's own language is, when it is not the game's.
  parts.language_hint = &Text(root, "LanguageHint", {}, kBody, "", Align::kLeft, kText);
  parts.language_hint->Hide();
  Bind(Holder(root, "LanguageHintShows").Add<LanguageHint>(), "hint_text", *parts.language_hint);

  AddTodayCard(root, &parts);
  AddLevelMoment(root, progress, &parts);
  KeepLaidOut(root, [parts](const Screen& screen) { return ArrangeMainMenu(parts, screen); });
}
