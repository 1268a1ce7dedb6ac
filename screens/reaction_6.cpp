#include "screens/builders.h"

void BuildReaction6(Object& root) { BuildNotReady(root, "Reaction_6", "ChooseGame"); }
