/*
 * Puts ReactionGame_1 on one ball of diameter 3.0, with the default countdown.
 */
#include "reaction/reaction_game_1.h"
#include "screens/builders.h"
#include "screens/reaction_screen.h"

void BuildReaction1(Object& root) {
  BuildSingleBallReaction<ReactionGame_1>(root, "Reaction_1", 3.0f);
}
