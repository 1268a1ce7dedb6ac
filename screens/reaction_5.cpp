/*
 * Builds and registers the reaction skill's regime 5: a row of balls, each with its own
 * controller, and one training that holds the list of them. That same list goes to the training,
 * the countdown and the layout, so it must be full before any of them is given it.
 */
#include <string>
#include <vector>

#include "feedback/ball_colours.h"
#include "reaction/countdown.h"
#include "reaction/reaction_game_5.h"
#include "screens/layout.h"
#include "screens/reaction_screen.h"
#include "screens/regime_screens.h"
#include "screens/training_screen.h"

using namespace layout;

namespace {

// Three balls in a row; the training runs on an object of its own and the countdown shows
// the balls when it ends.
void BuildReaction5(Object& root, const Regime& regime) {
  const ReactionScreen screen = BuildReactionScreen(root, regime.screen, ReactionHint::kByScreen);
  std::vector<Object*> balls;
  for (int i = 0; i < ReactionGame_5::kBalls; ++i) {
    // The centres fall at x = -4, 0 and 4; with a diameter of 2.6 neighbours are 1.4 apart.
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
  // Besides the usual wiring, this countdown is given the running average's label.
  Bind(countdown, "exp_text", *screen.average);
  Bind(countdown, "balls", balls);
  KeepReactionLaidOut(root, screen, ReachOfBalls(balls));
}

const RegimeScreenRegistration kRegistered{
    {kReactionSkill,
     5,
     BuildReaction5,
     {{-0.32f, 0.0f, 0.14f, kYellow}, {0.0f, 0.0f, 0.14f, kYellow}, {0.32f, 0.0f, 0.14f, kBlue}}}};

}  // namespace
