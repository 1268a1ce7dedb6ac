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

// Two columns: at the left the title and the menu's buttons, at the right the day's card, its
// entries on the rows of the buttons beside them.
// The card is as wide as the longest reason an entry gives.
constexpr float kMenuX = -3.4f;
constexpr float kCardX = 3.45f;
constexpr Point2 kEntrySize{7.1f, kFingerHigh};
constexpr std::array<float, 3> kRowY{0.6f, -0.85f, -2.2f};
// The language button in the top left corner, and the room of its hint beside it.
constexpr Place kLanguagePlace{{-7.5f, 4.2f}, {1.5f, kFingerHigh}, Anchor::kTopLeft};
constexpr float kLanguageHintRoom = 3.0f;

void AddTodayCard(Object& root) {
  Object& panel = Panel(root, "Today", {kCardX, 0.2f}, {7.5f, 6.4f});
  ChooseRegime& chooser = Holder(root, "Chooser").Add<ChooseRegime>();
  TodayCard& card = Holder(root, "TodayCard").Add<TodayCard>();
  Bind(card, "chooser", chooser.object());
  Bind(card, "heading_text", Text(panel, "Heading", {kCardX, 2.9f}, kHeading));
  Bind(card, "streak_text", Text(panel, "Streak", {kCardX, 1.95f}, kSmall));
  Bind(card, "mark_pictures", std::vector<const Picture*>{OpenMark(), DoneMark()});
  std::vector<Object*> entries, names, skills, marks;
  const float left = kCardX - kEntrySize.x * 0.5f;
  for (std::size_t skill = 0; skill < kSkillNames.size(); ++skill) {
    const float y = kRowY[skill];
    Object& entry = ButtonBox(panel, std::string(kSkillNames[skill]), {kCardX, y}, kEntrySize);
    OnClick(entry, card, "PlayToday", Arg::String(std::string(kSkillNames[skill])));
    Object& mark = Holder(entry, "Mark", {left + 0.5f, y});
    mark.SetSize({0.62f, 0.62f});
    mark.image() = Image{OpenMark()};
    entries.push_back(&entry);
    marks.push_back(&mark);
    names.push_back(&Text(entry, "Name", {left + 1.0f, y + 0.2f}, 0.4f, "", Align::kLeft));
    skills.push_back(&Text(entry, "Skill", {left + 1.0f, y - 0.22f}, kSmall, "", Align::kLeft));
  }
  Bind(card, "entries", entries);
  Bind(card, "names", names);
  Bind(card, "skills", skills);
  Bind(card, "marks", marks);
}

// Under the buttons and the card, as wide as both and a little more: what this start's
// level-up pass raised, a line per skill. It takes no press.
constexpr Point2 kMomentAt{0.6f, -3.95f};

void AddLevelMoment(Object& root, Object& progress) {
  Object& moment = Holder(root, "LevelMoment", kMomentAt);
  moment.SetSize({14.6f, 1.6f});
  moment.sprite() = Sprite{SpriteShape::kRoundedRect, kPanel};
  LevelMoment& says = Holder(root, "LevelMomentShows").Add<LevelMoment>();
  Bind(says, "progress", progress);
  Bind(says, "moment", moment);
  Bind(says, "lines_text",
       Live(Text(moment, "Lines", kMomentAt, kBody, "", Align::kCentre, kRecordText)));
}

}  // namespace

void BuildMainMenu(Object& root) {
  Backdrop(root);
  // First, so that the first-run defaults exist before the texts read the language.
  Object& progress = Holder(root, "Progress");
  progress.Add<StatsController>();
  progress.Add<IncreaseExpBoost>();
  Holder(root, "Ads").Add<AdsInitializer>();

  Text(root, "Title", {kMenuX, 3.3f}, kTitle * 1.3f, "sharik");
  Disc(root, "RedBall", {kMenuX - 1.2f, 2.1f}, 0.5f, kRed);
  Disc(root, "YellowBall", {kMenuX, 2.1f}, 0.5f, kYellow);
  Disc(root, "BlueBall", {kMenuX + 1.2f, 2.1f}, 0.5f, kBlue);

  SceneUrlController& navigation = Navigation(root);
  Object& play = ButtonBox(root, "Play", {kMenuX, kRowY[0]}, {5.2f, 1.15f}, "", kHeading);
  Object& achievements = ButtonBox(root, "Achievements", {kMenuX, kRowY[1]}, {5.2f, kFingerHigh});
  Object& statistics = ButtonBox(root, "Statistics", {kMenuX, kRowY[2]}, {5.2f, kFingerHigh});
  // The language, settings and quit buttons keep to the screen's top corners.
  Object& language = PlacedButton(root, "Language", kLanguagePlace);
  Object& quit = IconButton(root, "Quit", {7.6f, 4.2f}, kFingerHigh, QuitIcon());
  Object& settings = IconButton(root, "Settings", {6.25f, 4.2f}, kFingerHigh, GearIcon());
  quit.SetAnchor(Anchor::kTopRight);
  settings.SetAnchor(Anchor::kTopRight);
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
  // Right of the language button, in its corner: where the device's own language is.
  const float hint_x = kLanguagePlace.at.x + kLanguagePlace.size.x * 0.5f + kTextGap;
  Object& hint = WithRoom(
      Text(root, "LanguageHint", {hint_x, kLanguagePlace.at.y}, kBody, "", Align::kLeft, kText),
      kLanguageHintRoom);
  hint.SetAnchor(kLanguagePlace.anchor);
  hint.Hide();
  Bind(Holder(root, "LanguageHintShows").Add<LanguageHint>(), "hint_text", hint);

  AddTodayCard(root);
  AddLevelMoment(root, progress);
}
