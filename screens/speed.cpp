#include <array>
#include <string>

#include "feedback/ball_colours.h"
#include "screens/layout.h"
#include "screens/regime_screens.h"
#include "screens/speed_screen.h"
#include "speed/speed_game_all.h"
#include "texts/guide_texts.h"

using namespace layout;

namespace {

// How many ball objects each speed regime's screen has. A ball object waits 1.0 to 1.8 s
// (1.4 s on average) before every appearance; a good player presses it within about 0.3 s,
// well inside the shortest stand time (0.5 s), so each ball object gives a press about every
// 1.7 s, and at least every 2.1 s. Over the training time T that is about T / 1.7 presses per
// ball object, and never fewer than T / 2.1 rounded down, which sets the count for each
// regime's top row:
// - regime 1, 25 s, top row 30: 3 balls give about 44 (at least 33);
// - regime 2, 30 s, top row 27: 2 balls give about 35 (at least 28);
// - regime 3, 33 s, top row 40: 3 balls give about 58 (at least 45);
// - regime 4, 30 s, top row 50: 4 balls give about 70 (at least 56);
// - regime 5, 20 s, top row 25: 3 ordinary balls give about 35 (at least 27); its 2 evil
//   balls are the ones to leave alone.
struct SpeedField {
  int number;  // the regime's
  int ordinary;
  int evil;
  float diameter;
};

constexpr std::array<SpeedField, 5> kFields{{
    {1, 3, 0, 1.3f},
    {2, 2, 0, 1.2f},
    {3, 3, 0, 1.1f},
    {4, 4, 0, 1.2f},
    {5, 3, 2, 1.2f},
}};

// An evil ball is red where the others are blue, and carries a dark ring with a white cross.
const Picture* EvilMark() {
  static const Picture mark{
      "ball-evil",
      {PictureShape{
           PictureShape::Kind::kRing, {40.0f, 0.0f, 0.0f, 1.0f}, {{0.0f, 0.0f}}, 0.42f, 0.1f},
       PictureShape{PictureShape::Kind::kPolygon,
                    kText,
                    {{-0.26f, -0.18f}, {-0.18f, -0.26f}, {0.26f, 0.18f}, {0.18f, 0.26f}}},
       PictureShape{PictureShape::Kind::kPolygon,
                    kText,
                    {{-0.26f, 0.18f}, {0.18f, -0.26f}, {0.26f, -0.18f}, {-0.18f, 0.26f}}}}};
  return &mark;
}

// Regimes 1 to 5: one component serves them all, told apart by the regime.
void BuildSpeed(Object& root, const Regime& regime) {
  const SpeedField* look = &kFields[0];
  for (const SpeedField& field : kFields) {
    if (field.number == regime.number) look = &field;
  }
  const SpeedScreen screen = BuildSpeedScreen(root);
  Object& field = *screen.field;
  Object& resting_place = Holder(field, "RestingPlace", {0.0f, -7.0f});  // below the view
  Object& left_up = Holder(field, "LeftUp", {-5.5f, 3.2f});
  Object& right_down = Holder(field, "RightDown", {5.5f, -3.5f});

  const ResultsPanel results = BuildSpeedResultsPanel(root, screen, regime.screen);
  // What to press, below the balls' rectangle.
  SpeedHintLang& hint = Holder(root, "HintTexts").Add<SpeedHintLang>();
  Bind(hint, "hint_text", *screen.hint);

  for (int i = 0; i < look->ordinary + look->evil; ++i) {
    const bool evil = i >= look->ordinary;
    const std::string ball_name =
        evil ? "EvilBall" + std::to_string(i - look->ordinary + 1) : "Ball" + std::to_string(i + 1);
    Object& ball = Ball(field, ball_name, {0.0f, -7.0f}, look->diameter, evil ? kRed : kBlue);
    if (evil) ball.image() = Image{EvilMark()};
    SpeedGameAll& game = ball.Add<SpeedGameAll>();
    game.ball_is_evil = evil;
    Bind(game, "start_pos", resting_place);
    WireSpeedTraining(game, screen, left_up, right_down, results);
  }
  const Vec3 corner = left_up.position();
  const Vec3 opposite = right_down.position();
  KeepSpeedLaidOut(
      root, screen,
      ReachBetween({corner.x, corner.y}, {opposite.x, opposite.y}, look->diameter * 0.5f));
}

const RegimeScreenRegistration kRegistered{
    {kSpeedSkill, 1, BuildSpeed, {{-0.22f, 0.18f, 0.15f, kBlue}, {0.2f, -0.15f, 0.15f, kBlue}}},
    {kSpeedSkill, 2, BuildSpeed, {{-0.2f, -0.1f, 0.18f, kBlue}, {0.22f, 0.15f, 0.18f, kBlue}}},
    {kSpeedSkill,
     3,
     BuildSpeed,
     {{-0.28f, 0.2f, 0.11f, kBlue}, {0.0f, -0.2f, 0.11f, kBlue}, {0.28f, 0.15f, 0.11f, kBlue}}},
    {kSpeedSkill,
     4,
     BuildSpeed,
     {{-0.2f, 0.2f, 0.14f, kBlue},
      {0.2f, 0.2f, 0.14f, kBlue},
      {-0.2f, -0.2f, 0.14f, kBlue},
      {0.2f, -0.2f, 0.14f, kBlue}}},
    {kSpeedSkill, 5, BuildSpeed, {{-0.2f, 0.0f, 0.18f, kBlue}, {0.22f, 0.0f, 0.18f, kRed}}},
};

}  // namespace
