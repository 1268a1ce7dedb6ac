/*
 * Steps the engine by hand through the game's screens and checks where Escape leads and which
 * button FindWayBack picks. One test walks a table of screens and the screens they go back to. The
 * other opens a panel over a screen and checks that the panel's button then wins over the screen's
 * own.
 */
#include "screens/way_back.h"

#include <gtest/gtest.h>

#include <sstream>

#include "sim/session.h"
#include "tests/support/class_wide_values.h"

namespace {

// The game's own screens: Escape takes each one back where its way-back button leads.
TEST(WayBack, EscapeLeadsWhereTheScreensWayBackLeads) {
  const KeepClassWideValues kept;
  const struct {
    const char* screen;
    const char* back_to;  // nullptr: no way back
  } cases[] = {
      {"MainMenu", nullptr},
      {"ChooseGame", "MainMenu"},
      {"Statistics", "MainMenu"},
      {"Reaction_1", "ChooseGame"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    std::ostringstream messages;
    Session session({}, messages);
    Engine& engine = session.game().engine();
    ASSERT_TRUE(engine.LoadNow(c.screen));
    for (int i = 0; i < 30; ++i) engine.Step(1.0f / 60.0f);  // the entry overlay is gone
    EXPECT_EQ(FindWayBack(engine) != nullptr, c.back_to != nullptr);
    engine.QueueKey(kKeyEscape);
    // One second of frames lets the change of screen finish; MainMenu, with no way back, must
    // still be there after it.
    for (int i = 0; i < 60; ++i) engine.Step(1.0f / 60.0f);
    EXPECT_EQ(engine.screen_name(), c.back_to ? c.back_to : c.screen);
  }
}

TEST(WayBack, APanelsOwnWayBackComesFirst) {
  const KeepClassWideValues kept;
  std::ostringstream messages;
  Session session({}, messages);
  Engine& engine = session.game().engine();
  ASSERT_TRUE(engine.LoadNow("Reaction_1"));
  engine.Step(1.0f / 60.0f);
  const Object* screens_own = FindWayBack(engine);
  ASSERT_NE(screens_own, nullptr);
  EXPECT_EQ(screens_own->Path(), "/Menu");
  engine.FindPath("/ResultPanel")->Show();
  EXPECT_EQ(FindWayBack(engine)->Path(), "/ResultPanel/Menu");
}

}  // namespace
