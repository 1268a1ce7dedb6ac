#include <string>

#include "screens/builders.h"
#include "screens/layout.h"

using namespace layout;

// A screen whose training is still to come: it says so.
void BuildNotReady(Object& root, std::string_view title) {
  Backdrop(root);
  Text(root, "Title", {0.0f, 1.0f}, kTitle, std::string(title));
  Text(root, "Notice", {0.0f, -0.2f}, kBody, "Not ready yet", Align::kCentre, kMutedText);
}
