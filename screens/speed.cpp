#include "screens/builders.h"

void BuildSpeed(Object& root, std::string_view name) { BuildNotReady(root, name, "ChooseGame"); }
