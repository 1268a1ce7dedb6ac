#include "reaction/ball_colours.h"
#include "reaction/countdown.h"
#include "reaction/reaction_game_1.h"
#include "screens/builders.h"
#include "screens/layout.h"
#include "screens/reaction_screen.h"

using namespace layout;

void BuildReaction1(Object& root) {
  const ReactionScreen screen = BuildReactionScreen(root, "Reaction_1", ReactionHint::kByScreen);
  Object& ball = Ball(root, "Ball", {0.0f, 0.3f}, 3.0f, kRed);
  WireReactionTraining(ball.Add<ReactionGame_1>(), screen);

  StartTextController& countdown = screen.countdown_label->Add<StartTextController>();
  Bind(countdown, "start_text", *screen.countdown_label);
  Bind(countdown, "ball", ball);
  Bind(countdown, "results_panel", *screen.attempts);
}
