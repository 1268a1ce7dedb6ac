#include "feedback/ball_colours.h"
#include "reaction/reaction_game_3.h"
#include "screens/reaction_screen.h"
#include "screens/regime_screens.h"

namespace {

// A smaller ball than on the other screens: it jumps about the whole field.
void BuildReaction3(Object& root, const Regime& regime) {
  BuildSingleBallReaction<ReactionGame_3>(
      root, regime.screen, 1.6f, Reach{ReactionGame_3::kJumpLow, ReactionGame_3::kJumpHigh});
}

const RegimeScreenRegistration kRegistered{
    {kReactionSkill,
     3,
     BuildReaction3,
     {{-0.25f, -0.2f, 0.12f, kRed}, {0.2f, 0.22f, 0.2f, kYellow}}}};

}  // namespace
