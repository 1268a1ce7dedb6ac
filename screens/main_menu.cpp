#include "ads/ads_initializer.h"
#include "feedback/ball_colours.h"
#include "menus/scene_url_controller.h"
#include "progress/stats_controller.h"
#include "progress/stats_increaser.h"
#include "screens/builders.h"
#include "screens/icons.h"
#include "screens/layout.h"
#include "screens/navigation.h"
#include "texts/screen_texts.h"

using namespace layout;

void BuildMainMenu(Object& root) {
  Backdrop(root);
  // First, so that the first-run defaults exist before the texts read the language.
  Object& progress = Holder(root, "Progress");
  progress.Add<StatsController>();
  progress.Add<IncreaseExpBoost>();
  Holder(root, "Ads").Add<AdsInitializer>();

  Text(root, "Title", {0.0f, 3.3f}, kTitle * 1.3f, "sharik");
  Disc(root, "RedBall", {-1.2f, 2.1f}, 0.5f, kRed);
  Disc(root, "YellowBall", {0.0f, 2.1f}, 0.5f, kYellow);
  Disc(root, "BlueBall", {1.2f, 2.1f}, 0.5f, kBlue);

  SceneUrlController& navigation = Navigation(root);
  Object& play = ButtonBox(root, "Play", {0.0f, 0.6f}, {5.2f, 1.15f}, "", kHeading);
  Object& achievements = ButtonBox(root, "Achievements", {0.0f, -0.85f}, {5.2f, kFingerHigh});
  Object& statistics = ButtonBox(root, "Statistics", {0.0f, -2.2f}, {5.2f, kFingerHigh});
  // The language, settings and quit buttons keep to the screen's top corners.
  Object& language =
      PlacedButton(root, "Language", Place{{-7.5f, 4.2f}, {1.5f, kFingerHigh}, Anchor::kTopLeft});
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
}
