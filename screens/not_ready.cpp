/*
 * Builds the placeholder for a screen still to come: a title, a bilingual notice and a back
 * button, with no game behind them.
 */
#include <string>

#include "menus/scene_url_controller.h"
#include "screens/builders.h"
#include "screens/layout.h"
#include "screens/navigation.h"

using namespace layout;

void BuildNotReady(Object& root, std::string_view title, std::string_view back_to) {
  Backdrop(root);
  SceneUrlController& navigation = Navigation(root);
  Text(root, "Title", {0.0f, 1.0f}, kTitle, std::string(title));
  Text(root, "Notice", {0.0f, -0.2f}, kBody, "Скоро / Coming soon", Align::kCentre, kMutedText);
  Object& back = ButtonBox(root, "Back", {-7.2f, -4.3f}, {2.6f, 0.8f}, "←");
  // The click argument holds its own string, so back_to need not outlive this call.
  OnClick(back, navigation, "OpenScene", Arg::String(std::string(back_to)));
}
