#include "screens/builders.h"

void BuildAttention6(Object& root) { BuildNotReady(root, "Attention_6", "ChooseGame"); }
