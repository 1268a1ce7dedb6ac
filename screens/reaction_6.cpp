#include "feedback/ball_colours.h"
#include "reaction/reaction_game_6.h"
#include "screens/layout.h"
#include "screens/reaction_screen.h"
#include "screens/regime_screens.h"

using namespace layout;

namespace {

// The ball carries its own count, large and dark, to be read at a glance on red and yellow.
void BuildReaction6(Object& root, const Regime& regime) {
  const auto built =
      BuildSingleBallReaction<ReactionGame_6, StartTextControllerSpeed>(root, regime.screen, 3.0f);
  Object& ball = *built.ball;
  ball.label() = Label{"0", 1.6f, kBackground, Align::kCentre};
  Bind(*built.regime, "num_of_clicks_text", ball);
  Bind(*built.countdown, "points_exp", *built.screen.average);
}

// The card's yellow ball carries the count's dark mark.
constexpr Colour kDark{40.0f, 0.0f, 0.0f, 1.0f};
const RegimeScreenRegistration kRegistered{
    {kReactionSkill,
     6,
     BuildReaction6,
     {{0.0f, 0.0f, 0.34f, kYellow}, {0.0f, 0.0f, 0.08f, kDark}}}};

}  // namespace
