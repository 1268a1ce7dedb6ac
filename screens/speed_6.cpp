/*
 * Builds the screen of one speed regime, in which a single component on its own holder runs six
 * fixed balls, unlike a screen where each ball carries its own game. The balls and the regime are
 * bound to each other, the shared speed wiring adds the labels and result panel, and the layout
 * comes last because it needs the balls' places.
 */
#include <array>
#include <string>
#include <vector>

#include "feedback/ball_colours.h"
#include "screens/layout.h"
#include "screens/regime_screens.h"
#include "screens/speed_screen.h"
#include "speed/speed_regime_6.h"
#include "texts/screen_texts.h"

using namespace layout;

namespace {

void BuildSpeed6(Object& root, const Regime& row) {
  const SpeedScreen screen = BuildSpeedScreen(root);
  Speed6HintLang& hint = Holder(root, "HintTexts").Add<Speed6HintLang>();
  Bind(hint, "hint_text", *screen.hint);

  // Two rows of three balls; the regime hides them and shows the one it draws. The moving
  // ball's places keep it clear of the points above and of the hint below.
  Object& left_up = Holder(*screen.field, "LeftUp", {-5.8f, 2.5f});
  Object& right_down = Holder(*screen.field, "RightDown", {5.8f, -3.6f});
  constexpr float kBallSide = 1.3f;
  constexpr std::array<Point2, 6> kPlaces{
      {{-4.5f, 1.6f}, {0.0f, 1.6f}, {4.5f, 1.6f}, {-4.5f, -2.0f}, {0.0f, -2.0f}, {4.5f, -2.0f}}};
  SpeedRegime6& regime = Holder(root, "Regime").Add<SpeedRegime6>();
  std::vector<Object*> balls;
  for (std::size_t i = 0; i < kPlaces.size(); ++i) {
    Object& ball =
        Ball(*screen.field, "Ball" + std::to_string(i + 1), kPlaces[i], kBallSide, kBlue);
    Bind(ball.Add<SpeedRegime6Ball>(), "regime", regime.object());
    balls.push_back(&ball);
  }
  // Built before the wiring, which binds the panel and its three values to the regime.
  const ResultsPanel results = BuildSpeedResultsPanel(root, screen, row.screen);
  WireSpeedTraining(regime, screen, left_up, right_down, results);
  Bind(regime, "balls", balls);
  // One entry per ball, so the size follows kPlaces.
  regime.start_poses.resize(balls.size());
  const Vec3 corner = left_up.position();
  const Vec3 opposite = right_down.position();
  // Both reaches count: the outer balls' edges lie at 4.5 + 0.65 = 5.15 from the middle, but the
  // corners lie at 5.8, before half a ball is added.
  KeepSpeedLaidOut(
      root, screen,
      Joined(ReachOfBalls(balls),
             ReachBetween({corner.x, corner.y}, {opposite.x, opposite.y}, kBallSide * 0.5f)));
}

// Constructing this object at program start is what hands BuildSpeed6 over, under its skill and
// number.
const RegimeScreenRegistration kRegistered{
    {kSpeedSkill,
     6,
     BuildSpeed6,
     {{-0.3f, 0.0f, 0.12f, kBlue}, {0.0f, 0.0f, 0.12f, kBlue}, {0.3f, 0.22f, 0.12f, kYellow}}}};

}  // namespace
