#include <array>
#include <span>
#include <string>
#include <vector>

#include "ads/boosters_looks.h"
#include "ads/wath_video.h"
#include "feedback/ball_colours.h"
#include "menus/ads_regimes_opener.h"
#include "menus/boosters_guide.h"
#include "menus/boosters_panel_opener.h"
#include "menus/choose_regime.h"
#include "menus/regime_cards.h"
#include "menus/scene_url_controller.h"
#include "menus/skill_tab_choice.h"
#include "progress/regimes.h"
#include "screens/builders.h"
#include "screens/chooser_columns.h"
#include "screens/icons.h"
#include "screens/layout.h"
#include "screens/navigation.h"
#include "screens/regime_pictures.h"
#include "screens/skill_tabs.h"
#include "texts/guide_texts.h"
#include "texts/screen_texts.h"
#include "texts/spoken_texts.h"

using namespace layout;

namespace {

using Kind = PictureShape::Kind;

// A running booster's mark: a bolt.
const Picture* RunningMark() {
  static const Picture mark{"mark-running",
                            {PictureShape{Kind::kPolygon,
                                          kYellow,
                                          {{0.08f, 0.46f},
                                           {-0.26f, -0.04f},
                                           {-0.02f, -0.04f},
                                           {-0.1f, -0.46f},
                                           {0.26f, 0.08f},
                                           {0.02f, 0.08f}}}}};
  return &mark;
}

// The title and headings a little smaller than elsewhere: the chooser is full sideways.
constexpr float kChooserTitle = 0.64f;
constexpr float kChooserHeading = kBody;
// The name above, the rule (or, once there is one, the record) beneath; both read on a phone,
// the rules written short enough for the card at the smallest size.
constexpr float kCardName = 0.4f;
constexpr float kLinesGap = 0.07f;
constexpr float kCardPadding = 0.1f;
constexpr float kPictureSide = 0.72f;
constexpr float kPadlockSide = 0.6f;
// From the pictogram's (or the padlock's) right edge to where the card's lines start.
constexpr float kPictureGap = 0.08f;
constexpr float kPadlockGap = kPictureSide + kPictureGap - kPadlockSide;
// A card's face: darker than a button, so that the muted rule stands out from it (4.9 : 1).
constexpr Colour kCardFace{42.0f, 70.0f, 118.0f, 1.0f};
constexpr Colour kLockedCard{52.0f, 62.0f, 90.0f, 1.0f};

struct CardLabels {
  Object* name = nullptr;
  Object* rule = nullptr;
  Object* best = nullptr;
};

// A card's box: its mark at the left, its lines beside it, the first over the others (which
// take turns in one place), and a finger high at least.
Item CardItem(Object& card, Object& mark, float mark_gap, Object& first,
              std::vector<Object*> others) {
  std::vector<Item> turns;
  for (Object* other : others) turns.push_back(Words(*other, kCardTextWidth).Fill());
  const Item lines =
      Column({Words(first, kCardTextWidth).Fill(), Stack(turns).Fill()}, kLinesGap).Grow();
  return Framed(card, Row({Fixed(mark), lines}, mark_gap), kCardPadding)
      .AtLeast(kCardWidth, kFingerHigh)
      .Fill();
}

// A card's face on its button: the pictogram, the name on top, the rule or the record
// beneath. None of them takes a press: the button under them does.
CardLabels AddCardFace(Object& card, const Regime& regime) {
  Object& picture = Holder(card, "Picture");
  picture.SetSize({kPictureSide, kPictureSide});
  picture.image() = Image{RegimePicture(regime)};
  CardLabels labels;
  card.sprite()->colour = kCardFace;
  labels.name = &Text(card, "Name", {}, kCardName, "", Align::kLeft);
  labels.best = &Text(card, "Best", {}, kSmall, "", Align::kLeft, kRecordText);
  labels.rule = &Text(card, "Rule", {}, kSmall, "", Align::kLeft, kMutedText);
  return labels;
}

// A special regime that is not open yet: a dimmed card with a padlock and when it opens, in
// the open card's place. It has no collider, so a press on it reaches nothing; a screen reader
// is told of it as a button that is not available (engine/focus.h).
Item AddLockedCard(Object& column, const std::string& screen, std::vector<Object*>& lock_names,
                   std::vector<Object*>& lock_texts) {
  Object& card = Holder(column, screen + std::string(spoken::kLockedCardSuffix));
  card.SetSize({kCardWidth, kFingerHigh});
  card.sprite() = Sprite{SpriteShape::kRoundedRect, kLockedCard};
  card.button() = Button{};
  card.button()->enabled = false;
  Object& padlock = Holder(card, "Padlock");
  padlock.SetSize({kPadlockSide, kPadlockSide});
  padlock.image() = Image{PadlockPicture()};
  lock_names.push_back(&Text(card, "Name", {}, kCardName, "", Align::kLeft, kMutedText));
  lock_texts.push_back(&Text(card, "Text", {}, kSmall, "", Align::kLeft, kMutedText));
  card.Hide();
  return CardItem(card, padlock, kPadlockGap, *lock_names.back(), {lock_texts.back()});
}

struct BoosterRow {
  const char* name;       // of the row's objects: "Exp" or "All"
  const char* name_text;  // ChooseLang's label of the booster's name
  const char* about;      // BoostersLooks' label of what it does
  const char* count;      // WathVideo's label of the count
  const char* running;    // WathVideo's marker while it runs
  const char* use;        // WathVideo's operation that uses one
  float y;
};

// One booster's row on the panel: its name and under it what it does, its count, its running
// mark and its use button, which says "Use" in words (BoostersLooks).
void AddBoosterRow(Object& panel, const BoosterRow& row, WathVideo& boosters, ChooseLang& texts,
                   BoostersLooks& looks) {
  const std::string name = row.name;
  Object& caption = Text(panel, name + "Name", {-6.2f, row.y + 0.2f}, kSmall, "", Align::kLeft);
  Object& about =
      Text(panel, name + "About", {-6.2f, row.y - 0.22f}, kSmall, "", Align::kLeft, kMutedText);
  Object& count = Text(panel, name + "Count", {1.75f, row.y}, kBody);
  count.SetSize({1.2f, kBody * 1.25f});
  RoomUntil(caption, count.position().x - count.size().x * 0.5f);
  RoomUntil(about, count.position().x - count.size().x * 0.5f);
  Bind(looks, row.about, about);
  Object& running = Holder(panel, name + "Running", {2.75f, row.y});
  running.SetSize({0.7f, 0.7f});
  running.image() = Image{RunningMark()};
  Object& use = ButtonBox(panel, name + "Use", {4.85f, row.y}, {3.3f, kFingerHigh});
  Bind(texts, row.name_text, caption);
  Bind(boosters, row.count, count);
  Bind(boosters, row.running, running);
  OnClick(use, boosters, row.use);
}

// The panel where boosters are counted, used and earned; it opens from the chooser's
// Boosters button and starts each load of the chooser closed.
void AddBoostersPanel(Object& root, ChooseLang& texts, ChooserParts* parts) {
  Object& panel = ModalPanel(root, "BoostersPanel", {0.0f, 0.0f}, {13.4f, 7.4f});
  // The panel's component starts before the opener closes the panel, so the video loads as
  // the chooser opens.
  WathVideo& boosters = panel.Add<WathVideo>();
  BoostersLooks& looks = panel.Add<BoostersLooks>();
  AddBoosterRow(panel,
                {"Exp", "boost_exp_name_text", "exp_about", "exp_boost_num", "exp_boost_active",
                 "ExpBoostButton", 1.9f},
                boosters, texts, looks);
  AddBoosterRow(panel,
                {"All", "boost_all_name_text", "all_about", "all_boost_num", "all_boost_active",
                 "AllBoostButton", 0.5f},
                boosters, texts, looks);
  // The video button is wired by WathVideo itself once a video has loaded.
  Object& video = ButtonBox(panel, "Video", {0.0f, -1.3f}, {4.6f, kFingerHigh});
  Object& close = ButtonBox(panel, "Close", {0.0f, -2.95f}, {3.2f, kFingerHigh});
  Bind(looks, "title", Text(panel, "Title", {0.0f, 2.95f}, kHeading));
  Bind(looks, "video_line",
       Text(panel, "VideoLine", {0.0f, -2.1f}, kSmall, "", Align::kCentre, kMutedText));
  Bind(looks, "exp_use", *panel.Child("ExpUse"));
  Bind(looks, "all_use", *panel.Child("AllUse"));
  Bind(boosters, "_showAdButton", video);
  Bind(texts, "watch_text", video);
  Bind(texts, "close_boosters_panel_text", close);

  BoostersPanelOpener& opener = Holder(root, "BoostersPanelOpener").Add<BoostersPanelOpener>();
  Bind(opener, "boosters_panel", panel);
  OnClick(close, opener, "CloseBoostersPanel");
  Object& open = PlacedButton(root, "Boosters", kChooserBoosters);
  parts->boosters = &open;
  OnClick(open, opener, "OpenBoostersPanel");
  Bind(texts, "busters_text", open);
}

// What the last video earned, for a few seconds, in the free room between Back and Boosters
// below the cards, so that it covers none of them; it takes no press.
void AddRewardNotice(Object& root) {
  const float y = kChooserBack.at.y;
  Object& notice = Holder(root, "RewardNotice", {0.0f, y});
  notice.SetPosition({0.0f, y, -2.0f});
  notice.SetSize({10.0f, kFingerHigh});
  notice.sprite() = Sprite{SpriteShape::kRoundedRect, kPanel};
  RewardNotice& shows = Holder(root, "RewardNoticeShows").Add<RewardNotice>();
  Bind(shows, "notice", notice);
  Bind(shows, "notice_text",
       Text(notice, "Text", {0.0f, y + 0.2f}, kBody, "", Align::kCentre, kRecordText));
  Bind(shows, "about_text",
       Text(notice, "About", {0.0f, y - 0.24f}, kSmall, "", Align::kCentre, kMutedText));
}

}  // namespace

void BuildChooseGame(Object& root) {
  Backdrop(root);
  SceneUrlController& navigation = Navigation(root);
  ChooseRegime& chooser = Holder(root, "Chooser").Add<ChooseRegime>();
  ChooseLang& texts = Holder(root, "Texts").Add<ChooseLang>();

  ChooserParts parts;
  parts.title = &Text(root, "Title", {}, kChooserTitle);
  Bind(texts, "choose_text", *parts.title);
  Object& back = PlacedButton(root, "Back", kChooserBack);
  OnClick(back, navigation, "OpenScene", Arg::String("MainMenu"));
  Bind(texts, "back_text", back);
  parts.back = &back;

  // Upright, a tab per skill over the skill's column; the tabs' captions are the headings'.
  SkillTabChoice& choice = Holder(root, "SkillTabChoice").Add<SkillTabChoice>();
  parts.tabs = AddSkillTabs(root, nullptr);
  for (std::size_t s = 0; s < parts.tabs.size(); ++s) {
    OnClick(*parts.tabs[s], choice, "Choose", Arg::Number(static_cast<double>(s)));
  }

  // A column per skill, a card per regime in the skill's order.
  struct Skill {
    const char* heading;  // the text field of the column's heading
    const char* special;  // the objects that each hold a special regime: "SpecialReaction1" ...
  };
  constexpr std::array<Skill, 3> kSkills{{{"react_text", "SpecialReaction"},
                                          {"speed_text", "SpecialSpeed"},
                                          {"attent_text", "SpecialAttention"}}};
  static_assert(kSkills.size() == kSkillNames.size());
  AdsRegimesOpener& opener = Holder(root, "SpecialRegimes").Add<AdsRegimesOpener>();
  RegimeCards& cards = Holder(root, "Cards").Add<RegimeCards>();
  std::vector<Object*> names, rules, bests, special_objects, locks, lock_names, lock_texts;
  std::vector<Object*> columns;
  for (std::size_t s = 0; s < kSkills.size(); ++s) {
    const Skill& skill = kSkills[s];
    const std::span<const Regime> regimes = RegimesOf(s);
    Object& column = Holder(root, std::string(kSkillNames[s]));
    columns.push_back(&column);
    parts.headings.push_back(&Text(column, "Heading", {}, kChooserHeading));
    Bind(texts, skill.heading, *parts.headings.back());
    // The special regimes each stand in an object of their own, which the chooser shows or
    // hides; they come before the cards.
    std::vector<Object*> holders;
    for (const Regime& regime : regimes) {
      if (!regime.special) continue;
      holders.push_back(
          &Holder(column, std::string(skill.special) + std::to_string(holders.size() + 1)));
      special_objects.push_back(holders.back());
      opener.screens.emplace_back(regime.screen);
    }
    std::vector<Item> items;
    std::size_t special = 0;
    for (const Regime& regime : regimes) {
      const std::string screen(regime.screen);
      Object& parent = regime.special ? *holders[special++] : column;
      Object& button = ButtonBox(parent, screen, {}, {kCardWidth, kFingerHigh});
      button.label()->text.clear();
      OnClick(button, chooser, "OnPlayButton", Arg::String(screen));
      const CardLabels labels = AddCardFace(button, regime);
      names.push_back(labels.name);
      rules.push_back(labels.rule);
      bests.push_back(labels.best);
      cards.screens.push_back(screen);
      Item card = CardItem(button, *button.Child("Picture"), kPictureGap, *labels.name,
                           {labels.rule, labels.best});
      if (regime.special) {
        card = Stack({card, AddLockedCard(column, screen, lock_names, lock_texts)}).Fill();
        locks.push_back(column.Child(screen + std::string(spoken::kLockedCardSuffix)));
      }
      items.push_back(card);
    }
    parts.cards.push_back(items);
  }
  Bind(opener, "specials", special_objects);
  Bind(cards, "names", names);
  Bind(cards, "rules", rules);
  Bind(cards, "bests", bests);
  Bind(cards, "specials", special_objects);
  Bind(cards, "locks", locks);
  Bind(cards, "lock_names", lock_names);
  Bind(cards, "lock_texts", lock_texts);
  Bind(choice, "tabs", parts.tabs);
  Bind(choice, "columns", columns);
  Bind(choice, "headings", parts.headings);
  AddBoostersPanel(root, texts, &parts);
  AddRewardNotice(root);
  KeepLaidOut(root, [parts, &choice](const Screen& screen) {
    // Which skills are shown goes with the shape: the tabs are for a screen held upright.
    choice.ShowAsTabs(screen.upright());
    return ArrangeChooser(parts, screen);
  });
}
