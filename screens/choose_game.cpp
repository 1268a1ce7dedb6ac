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
};

// What a booster's row shows, as the panel's layout arranges it.
struct BoosterParts {
  Object* caption = nullptr;
  Object* about = nullptr;
  Object* count = nullptr;
  Object* running = nullptr;
  Object* use = nullptr;
};

// One booster's row on the panel: its name and under it what it does, its count, its running
// mark and its use button, which says "Use" in words (BoostersLooks).
BoosterParts AddBoosterRow(Object& panel, const BoosterRow& row, WathVideo& boosters,
                           ChooseLang& texts, BoostersLooks& looks) {
  const std::string name = row.name;
  BoosterParts parts;
  parts.caption = &Text(panel, name + "Name", {}, kSmall, "", Align::kLeft);
  parts.about = &Text(panel, name + "About", {}, kSmall, "", Align::kLeft, kMutedText);
  parts.count = &Text(panel, name + "Count", {}, kBody);
  parts.count->SetSize({1.2f, kBody * 1.25f});
  Bind(looks, row.about, *parts.about);
  parts.running = &Holder(panel, name + "Running");
  parts.running->SetSize({0.7f, 0.7f});
  parts.running->image() = Image{RunningMark()};
  parts.use = &ButtonBox(panel, name + "Use", {}, {3.3f, kFingerHigh});
  Bind(texts, row.name_text, *parts.caption);
  Bind(boosters, row.count, *parts.count);
  Bind(boosters, row.running, *parts.running);
  OnClick(*parts.use, boosters, row.use);
  return parts;
}

// Sideways a booster's name and what it does on the left, its count, its mark and Use on the
// right; upright, a card of the panel's width: the words above, the count, the mark and Use
// under them.
Item BoosterItem(const BoosterParts& parts, bool upright) {
  Item words = Column({Words(*parts.caption), Words(*parts.about)}, 0.04f);
  const Item count = Words(*parts.count, 1.2f);
  const Item running = Fixed(*parts.running);
  if (!upright) return Row({words.Grow(), count, running, Fitted(*parts.use)});
  return Column({words.Fill(), Row({count, running, Space().Grow(), Fitted(*parts.use)})},
                kItemGap);
}

// The panel where boosters are counted, used and earned; it opens from the chooser's
// Boosters button and starts each load of the chooser closed. Sideways: the title, the two
// boosters' rows, the video's button and its line, and Close under them; upright, Close in the
// panel's top right corner beside the title, the boosters stacked as cards.
void AddBoostersPanel(Object& root, ChooseLang& texts, ChooserParts* parts) {
  Object& panel = ModalPanel(root, "BoostersPanel", {0.0f, 0.0f}, {13.4f, 7.4f});
  // The panel's component starts before the opener closes the panel, so the video loads as
  // the chooser opens.
  WathVideo& boosters = panel.Add<WathVideo>();
  BoostersLooks& looks = panel.Add<BoostersLooks>();
  const BoosterParts exp = AddBoosterRow(panel,
                                         {"Exp", "boost_exp_name_text", "exp_about",
                                          "exp_boost_num", "exp_boost_active", "ExpBoostButton"},
                                         boosters, texts, looks);
  const BoosterParts all = AddBoosterRow(panel,
                                         {"All", "boost_all_name_text", "all_about",
                                          "all_boost_num", "all_boost_active", "AllBoostButton"},
                                         boosters, texts, looks);
  // The video button is wired by WathVideo itself once a video has loaded.
  Object& video = ButtonBox(panel, "Video", {}, {4.6f, kFingerHigh});
  // As wide as its word upright, in the corner; wider sideways, under the rest.
  Object& close = ButtonBox(panel, "Close", {}, {kFingerHigh, kFingerHigh});
  Object& title = Text(panel, "Title", {}, kHeading);
  Bind(looks, "title", title);
  Object& video_line = Text(panel, "VideoLine", {}, kSmall, "", Align::kCentre, kMutedText);
  Bind(looks, "video_line", video_line);
  Bind(looks, "exp_use", *exp.use);
  Bind(looks, "all_use", *all.use);
  Bind(boosters, "_showAdButton", video);
  Bind(texts, "watch_text", video);
  Bind(texts, "close_boosters_panel_text", close);
  KeepLaidOut(panel, [&panel, &title, &close, &video, &video_line, exp, all](const Screen& screen) {
    const bool upright = screen.upright();
    Item earn = Column({Fitted(video), Words(video_line)}, 0.1f);
    if (!upright) {
      Item rows = Column({BoosterItem(exp, false), BoosterItem(all, false)}, 0.35f);
      const Item column = Column(
          {Words(title), rows.Fill(), Space(0.2f), earn.Fill(), Fitted(close).AtLeast(3.2f)});
      return std::vector<Area>{{Framed(panel, column, 0.45f).AtLeast(13.4f), screen.inside}};
    }
    const Item column =
        Column({Row({Words(title).Grow(), Fitted(close)}), BoosterItem(exp, true).Fill(),
                BoosterItem(all, true).Fill(), Space(0.2f), earn.Fill()},
               0.45f);
    return std::vector<Area>{{Framed(panel, column).Fill(), screen.inside}};
  });

  BoostersPanelOpener& opener = Holder(root, "BoostersPanelOpener").Add<BoostersPanelOpener>();
  Bind(opener, "boosters_panel", panel);
  OnClick(close, opener, "CloseBoostersPanel");
  Object& open = PlacedButton(root, "Boosters", kChooserBoosters);
  parts->boosters = &open;
  OnClick(open, opener, "OpenBoostersPanel");
  Bind(texts, "busters_text", open);
}

// What the last video earned, for a few seconds; it takes no press. Sideways in the free room
// between Back and Boosters below the cards, so that it covers none of them; upright across
// the screen above them.
void AddRewardNotice(Object& root) {
  Object& notice = Holder(root, "RewardNotice");
  notice.SetPosition({0.0f, 0.0f, -2.0f});
  notice.SetSize({10.0f, kFingerHigh});
  notice.sprite() = Sprite{SpriteShape::kRoundedRect, kPanel};
  RewardNotice& shows = Holder(root, "RewardNoticeShows").Add<RewardNotice>();
  Bind(shows, "notice", notice);
  Object& text = Text(notice, "Text", {}, kBody, "", Align::kCentre, kRecordText);
  Bind(shows, "notice_text", text);
  Object& about = Text(notice, "About", {}, kSmall, "", Align::kCentre, kMutedText);
  Bind(shows, "about_text", about);
  const Object& back = *root.Child("Back");
  const Object& boosters = *root.Child("Boosters");
  KeepLaidOut(notice, [&notice, &text, &about, &back, &boosters](const Screen& screen) {
    const Item item =
        Framed(notice, Column({Words(text), Words(about)}, 0.0f), 0.08f).AtLeast(0.0f, kFingerHigh);
    const Vec3 left_at = back.position();
    const Vec3 right_at = boosters.position();
    const ScreenRect left = BoxOnScreen(screen.view, {left_at.x, left_at.y}, back.size());
    const ScreenRect right = BoxOnScreen(screen.view, {right_at.x, right_at.y}, boosters.size());
    if (screen.upright()) {
      const float bottom = std::max(left.top, right.top) + kItemGap;
      return std::vector<Area>{
          {Item(item).Fill(),
           {screen.inside.left, bottom, screen.inside.right, bottom + 3.0f * kFingerHigh},
           Stand::kEnd}};
    }
    return std::vector<Area>{{Item(item).Fill(),
                              {left.right + kItemGap, left.bottom, right.left - kItemGap,
                               left.bottom + 3.0f * kFingerHigh},
                              Stand::kEnd}};
  });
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
