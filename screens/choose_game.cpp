#include <array>
#include <string>

#include "ads/wath_video.h"
#include "menus/ads_regimes_opener.h"
#include "menus/boosters_panel_opener.h"
#include "menus/choose_regime.h"
#include "menus/scene_url_controller.h"
#include "reaction/ball_colours.h"
#include "screens/builders.h"
#include "screens/icons.h"
#include "screens/layout.h"
#include "screens/navigation.h"
#include "texts/screen_texts.h"

using namespace layout;

namespace {

using Kind = PictureShape::Kind;

// The use buttons' picture: a play sign.
const Picture* UseIcon() {
  static const Picture icon{
      "icon-use",
      {PictureShape{Kind::kPolygon, kText, {{-0.2f, -0.26f}, {0.28f, 0.0f}, {-0.2f, 0.26f}}}}};
  return &icon;
}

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

struct BoosterRow {
  const char* name;       // of the row's objects: "Exp" or "All"
  const char* name_text;  // ChooseLang's label of the booster's name
  const char* count;      // WathVideo's label of the count
  const char* running;    // WathVideo's marker while it runs
  const char* use;        // WathVideo's operation that uses one
  float y;
};

// One booster's row on the panel: its name, its count, its running mark and its use button.
void AddBoosterRow(Object& panel, const BoosterRow& row, WathVideo& boosters, ChooseLang& texts) {
  const std::string name = row.name;
  Object& caption = Text(panel, name + "Name", {-6.2f, row.y}, kSmall, "", Align::kLeft);
  Object& count = Text(panel, name + "Count", {3.4f, row.y}, kBody);
  count.SetSize({1.2f, kBody * 1.25f});
  Object& running = Holder(panel, name + "Running", {4.5f, row.y});
  running.SetSize({0.7f, 0.7f});
  running.image() = Image{RunningMark()};
  Object& use = IconButton(panel, name + "Use", {5.7f, row.y}, 0.9f, UseIcon());
  Bind(texts, row.name_text, caption);
  Bind(boosters, row.count, count);
  Bind(boosters, row.running, running);
  OnClick(use, boosters, row.use);
}

// The panel where boosters are counted, used and earned; it opens from the chooser's
// Boosters button and starts each load of the chooser closed.
void AddBoostersPanel(Object& root, ChooseLang& texts) {
  Object& panel = ModalPanel(root, "BoostersPanel", {0.0f, 0.0f}, {13.4f, 7.4f});
  // The panel's component starts before the opener closes the panel, so the video loads as
  // the chooser opens.
  WathVideo& boosters = panel.Add<WathVideo>();
  AddBoosterRow(
      panel,
      {"Exp", "boost_exp_name_text", "exp_boost_num", "exp_boost_active", "ExpBoostButton", 1.9f},
      boosters, texts);
  AddBoosterRow(
      panel,
      {"All", "boost_all_name_text", "all_boost_num", "all_boost_active", "AllBoostButton", 0.5f},
      boosters, texts);
  // The video button is wired by WathVideo itself once a video has loaded.
  Object& video = ButtonBox(panel, "Video", {0.0f, -1.3f}, {4.6f, 0.95f});
  Object& close = ButtonBox(panel, "Close", {0.0f, -2.7f}, {3.2f, 0.8f});
  Bind(boosters, "_showAdButton", video);
  Bind(texts, "watch_text", video);
  Bind(texts, "close_boosters_panel_text", close);

  BoostersPanelOpener& opener = Holder(root, "BoostersPanelOpener").Add<BoostersPanelOpener>();
  Bind(opener, "boosters_panel", panel);
  OnClick(close, opener, "CloseBoostersPanel");
  Object& open = ButtonBox(root, "Boosters", {7.2f, -4.3f}, {2.6f, 0.8f});
  OnClick(open, opener, "OpenBoostersPanel");
  Bind(texts, "busters_text", open);
}

}  // namespace

void BuildChooseGame(Object& root) {
  Backdrop(root);
  SceneUrlController& navigation = Navigation(root);
  ChooseRegime& chooser = Holder(root, "Chooser").Add<ChooseRegime>();
  ChooseLang& texts = Holder(root, "Texts").Add<ChooseLang>();

  Bind(texts, "choose_text", Text(root, "Title", {0.0f, 4.2f}, kTitle));
  Object& back = BackButton(root, navigation);
  Bind(texts, "back_text", back);

  struct Skill {
    const char* name;     // of the regimes' screens: "Reaction_1" ...
    const char* heading;  // the text field of the column's heading
    const char* special;  // the objects that hold regimes 5 and 6
    const char* first;    // AdsRegimesOpener's fields of those objects
    const char* second;
    float x;
  };
  constexpr std::array<Skill, 3> kSkills{
      {{"Reaction", "react_text", "SpecialReaction", "spec_react", "spec_react2", -5.4f},
       {"Speed", "speed_text", "SpecialSpeed", "spec_speed", "spec_speed2", 0.0f},
       {"Attention", "attent_text", "SpecialAttention", "spec_att", "spec_att2", 5.4f}}};
  AdsRegimesOpener& specials = Holder(root, "SpecialRegimes").Add<AdsRegimesOpener>();
  for (const Skill& skill : kSkills) {
    Object& column = Holder(root, skill.name);
    Bind(texts, skill.heading, Text(column, "Heading", {skill.x, 3.0f}, kHeading));
    // Regimes 5 and 6 are the special ones: each stands in an object of its own, which the
    // chooser shows or hides.
    Object& first = Holder(column, std::string(skill.special) + "1");
    Object& second = Holder(column, std::string(skill.special) + "2");
    Bind(specials, skill.first, first);
    Bind(specials, skill.second, second);
    for (int regime = 1; regime <= 6; ++regime) {
      Object& parent = regime <= 4 ? column : regime == 5 ? first : second;
      const float y = 2.0f - 1.0f * static_cast<float>(regime - 1) - (regime > 4 ? 0.3f : 0.0f);
      const std::string screen = std::string(skill.name) + "_" + std::to_string(regime);
      Object& button =
          ButtonBox(parent, screen, {skill.x, y}, {3.8f, 0.8f}, std::to_string(regime));
      OnClick(button, chooser, "OnPlayButton", Arg::String(screen));
    }
  }
  AddBoostersPanel(root, texts);
}
