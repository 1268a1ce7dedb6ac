/*
 * Puts ReactionGame_2 on one ball of diameter 3.0, with the default countdown.
 */
#include "reaction/reaction_game_2.h"
#include "screens/builders.h"
#include "screens/reaction_screen.h"

void BuildReaction2(Object& root) {
  BuildSingleBallReaction<ReactionGame_2>(root, "Reaction_2", 3.0f);
}
