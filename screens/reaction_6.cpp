#include "reaction/reaction_game_6.h"
#include "screens/builders.h"
#include "screens/layout.h"
#include "screens/reaction_screen.h"

using namespace layout;

// The ball carries its own count, large and dark, to be read at a glance on red and yellow.
void BuildReaction6(Object& root) {
  const auto built =
      BuildSingleBallReaction<ReactionGame_6, StartTextControllerSpeed>(root, "Reaction_6", 3.0f);
  Object& ball = *built.ball;
  ball.label() = Label{"0", 1.6f, kBackground, Align::kCentre};
  Bind(*built.regime, "num_of_clicks_text", ball);
  Bind(*built.countdown, "points_exp", *built.screen.average);
}
