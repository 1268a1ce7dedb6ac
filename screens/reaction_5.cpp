#include <string>
#include <vector>

#include "feedback/ball_colours.h"
#include "reaction/countdown.h"
#include "reaction/reaction_game_5.h"
#include "screens/builders.h"
#include "screens/layout.h"
#include "screens/reaction_screen.h"
#include "screens/training_screen.h"

using namespace layout;

// Three balls in a row; the training runs on an object of its own and the countdown shows
// the balls when it ends.
void BuildReaction5(Object& root) {
  const ReactionScreen screen = BuildReactionScreen(root, "Reaction_5", ReactionHint::kByScreen);
  std::vector<Object*> balls;
  for (int i = 0; i < ReactionGame_5::kBalls; ++i) {
    Object& ball = Ball(root, "Ball" + std::to_string(i + 1),
                        {-4.0f + 4.0f * static_cast<float>(i), 0.3f}, 2.6f, kRed);
    ball.Add<ReactionGame_5Controller>();
    balls.push_back(&ball);
  }
  TouchCamera(root);
  ReactionGame_5& training = Holder(root, "Training").Add<ReactionGame_5>();
  WireReactionTraining(training, screen);
  Bind(training, "balls", balls);

  StartTextControllerForReaction_5& countdown =
      screen.countdown_label->Add<StartTextControllerForReaction_5>();
  WireCountdown(countdown, screen);
  Bind(countdown, "exp_text", *screen.average);
  Bind(countdown, "balls", balls);
}
