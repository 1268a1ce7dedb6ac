/*
 * Registers the reaction skill's regime 1 at program start: BuildReaction1 makes a single-ball
 * screen, the ball 3 units across.
 */
#include "feedback/ball_colours.h"
#include "reaction/reaction_game_1.h"
#include "screens/reaction_screen.h"
#include "screens/regime_screens.h"

namespace {

void BuildReaction1(Object& root, const Regime& regime) {
  BuildSingleBallReaction<ReactionGame_1>(root, regime.screen, 3.0f);
}

const RegimeScreenRegistration kRegistered{
    {kReactionSkill, 1, BuildReaction1, {{-0.2f, 0.0f, 0.2f, kRed}, {0.22f, 0.0f, 0.2f, kYellow}}}};

}  // namespace
