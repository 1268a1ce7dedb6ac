#include "screens/builders.h"

void BuildReaction3(Object& root) { BuildNotReady(root, "Reaction_3", "ChooseGame"); }
