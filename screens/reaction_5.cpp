#include "screens/builders.h"

void BuildReaction5(Object& root) { BuildNotReady(root, "Reaction_5", "ChooseGame"); }
