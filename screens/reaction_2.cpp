/*
 * Registers the reaction skill's regime 2, a single-ball screen; its card's dots end at -0.02 and
 * start at 0.02, so they stay apart.
 */
#include "feedback/ball_colours.h"
#include "reaction/reaction_game_2.h"
#include "screens/reaction_screen.h"
#include "screens/regime_screens.h"

namespace {

void BuildReaction2(Object& root, const Regime& regime) {
  BuildSingleBallReaction<ReactionGame_2>(root, regime.screen, 3.0f);
}

const RegimeScreenRegistration kRegistered{
    {kReactionSkill,
     2,
     BuildReaction2,
     {{-0.22f, 0.0f, 0.2f, kYellow}, {0.22f, 0.0f, 0.2f, kBlue}}}};

}  // namespace
