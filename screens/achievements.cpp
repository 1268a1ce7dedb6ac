#include "screens/builders.h"

void BuildAchievements(Object& root) { BuildNotReady(root, "Achievements", "MainMenu"); }
