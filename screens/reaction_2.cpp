#include "screens/builders.h"

void BuildReaction2(Object& root) { BuildNotReady(root, "Reaction_2", "ChooseGame"); }
