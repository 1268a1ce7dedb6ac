#include "reaction/reaction_game_3.h"
#include "screens/builders.h"
#include "screens/reaction_screen.h"

// A smaller ball than on the other screens: it jumps about the whole field.
void BuildReaction3(Object& root) {
  auto built = BuildSingleBallReaction<ReactionGame_3>(root, "Reaction_3", 1.6f);
  MakeRoomForAJumpingBall(root, built.screen);
}
