/*
 * Walks a short table in order and returns the first button that both exists and can be reached
 * now, or null if no row gives one.
 */
#include "screens/main_action.h"

#include <string_view>

#include "engine/engine.h"
#include "engine/focus.h"

namespace {

struct MainAction {
  std::string_view screen;  // empty: every screen
  std::string_view path;
};

// The row for every screen comes last, so a screen's own row is tried first.
constexpr MainAction kMainActions[] = {
    {"MainMenu", "/Play"},
    {"Statistics", "/Progress"},
    {"", "/ResultPanel/Restart"},
};

}  // namespace

const Object* FindMainAction(const Engine& engine) {
  for (const MainAction& action : kMainActions) {
    if (!action.screen.empty() && action.screen != engine.screen_name()) continue;
    const Object* button = engine.FindPath(action.path);
    if (button && ReachableButton(engine, *button)) return button;
  }
  return nullptr;
}
