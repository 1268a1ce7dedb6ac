#include "screens/builders.h"

void BuildAttention(Object& root, std::string_view name) {
  BuildNotReady(root, name, "ChooseGame");
}
