#include "screens/builders.h"

void BuildReaction4(Object& root) { BuildNotReady(root, "Reaction_4", "ChooseGame"); }
