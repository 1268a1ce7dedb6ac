#include "screens/builders.h"

void BuildSpeed6(Object& root) { BuildNotReady(root, "Speed_6", "ChooseGame"); }
