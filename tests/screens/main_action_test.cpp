#include "screens/main_action.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "engine/engine.h"
#include "progress/regimes.h"
#include "sim/session.h"
#include "tests/support/class_wide_values.h"

namespace {

// Every screen of the game has its main action decided: the first Tab on it lands there.
TEST(MainAction, TheFirstTabOnEveryScreenLandsOnItsMainAction) {
  const KeepClassWideValues kept;
  std::map<std::string, std::string> first_tab = {
      {"MainMenu", "/Play"},          {"ChooseGame", "/Reaction/Reaction_1"},
      {"Statistics", "/Progress"},    {"Achievements", "/ReactionAchievement"},
      {"Progress", "/Tabs/Reaction"}, {"Settings", "/Switch_sound"},
  };
  // A training in play has its Menu only; its result panel's main action is Restart.
  for (const Regime& regime : Regimes()) first_tab[std::string(regime.screen)] = "/Menu";
  std::ostringstream messages;
  Session session({}, messages);
  Engine& engine = session.game().engine();
  for (const std::string& name : engine.screens().Names()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(first_tab.count(name)) << "no main action decided for " << name;
    ASSERT_TRUE(engine.LoadNow(name));
    for (int i = 0; i < 60; ++i) engine.Step(1.0f / 60.0f);  // the entry overlay is gone
    engine.QueueKey(kKeyTab);
    engine.Step(1.0f / 60.0f);
    ASSERT_NE(engine.focused(), nullptr);
    EXPECT_EQ(engine.focused()->Path(), first_tab[name]);
    // A result panel over the training: Restart, the same training again.
    if (Object* panel = engine.FindPath("/ResultPanel")) {
      ASSERT_TRUE(engine.LoadNow(name));
      engine.Step(1.0f / 60.0f);
      panel = engine.FindPath("/ResultPanel");
      panel->Show();
      const Object* main = FindMainAction(engine);
      ASSERT_NE(main, nullptr);
      EXPECT_EQ(main->Path(), "/ResultPanel/Restart");
    }
  }
}

}  // namespace
