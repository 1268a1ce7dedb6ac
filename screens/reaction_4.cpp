/*
 * Builds and registers the reaction skill's regime 4, where one training object works with twelve
 * balls instead of sitting on a single one. The shared screen comes first, since the training and
 * the countdown are both wired to its labels. The balls are then gathered in a list that serves
 * both the training and the layout.
 */
#include <string>
#include <vector>

#include "feedback/ball_colours.h"
#include "reaction/countdown.h"
#include "reaction/reaction_game_4.h"
#include "screens/layout.h"
#include "screens/reaction_screen.h"
#include "screens/regime_screens.h"

using namespace layout;

namespace {

constexpr int kColumns = 4;
constexpr int kRows = 3;

// Twelve balls in a grid, each taking its own presses; the training runs on an object of its
// own. The countdown hides the whole field until it ends.
void BuildReaction4(Object& root, const Regime& regime) {
  const ReactionScreen screen =
      BuildReactionScreen(root, regime.screen, ReactionHint::kOneOfSeveral);
  Object& field = Holder(root, "Field");
  std::vector<Object*> balls;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // Row 0, column 0 stands at (-4.5, 2.4) and row 2, column 3 at (4.5, -2.0). Balls 1.8 across
      // leave gaps of 1.2 sideways and 0.4 between rows.
      const Point2 at{-4.5f + 3.0f * static_cast<float>(column),
                      2.4f - 2.2f * static_cast<float>(row)};
      Object& ball = Ball(field, "Ball" + std::to_string(balls.size() + 1), at, 1.8f, kRed);
      ball.Add<ReactionGame_4>();
      balls.push_back(&ball);
    }
  }
  SpecialReactionGame& training = Holder(root, "Training").Add<SpecialReactionGame>();
  WireReactionTraining(training, screen);
  Bind(training, "balls", balls);

  // Added after the balls and the training, the order BuildSingleBallReaction also keeps, so that
  // balls wake before the countdown hides them.
  StartTextController& countdown = screen.countdown_label->Add<StartTextController>();
  WireCountdown(countdown, screen);
  Bind(countdown, "ball", field);
  KeepReactionLaidOut(root, screen, ReachOfBalls(balls));
}

const RegimeScreenRegistration kRegistered{{kReactionSkill,
                                            4,
                                            BuildReaction4,
                                            {{-0.3f, 0.2f, 0.11f, kRed},
                                             {0.0f, 0.2f, 0.11f, kRed},
                                             {0.3f, 0.2f, 0.11f, kYellow},
                                             {-0.3f, -0.15f, 0.11f, kRed},
                                             {0.0f, -0.15f, 0.11f, kRed},
                                             {0.3f, -0.15f, 0.11f, kRed}}}};

}  // namespace
