#include "screens/builders.h"

void BuildStatistics(Object& root) { BuildNotReady(root, "Statistics", "MainMenu"); }
