// The screens' building blocks: what lies on a panel is drawn and pressed in front of it.

#include "screens/layout.h"

#include <gtest/gtest.h>

#include "tests/support/test_world.h"

TEST(Layout, AButtonOnAPanelIsInFrontOfThePanel) {
  TestWorld world;
  int clicks = 0;
  world.screens.Add("S", [&clicks](Engine&, Object& root) {
    Object& panel = layout::Panel(root, "Panel", {0.0f, 0.0f}, {6.0f, 4.0f});
    // With the panel at the origin, the button's (1, -1) is that same point on the screen, and the
    // 6 by 4 panel covers it too, so the hit test has to choose.
    Object& button = layout::ButtonBox(panel, "Button", {1.0f, -1.0f}, {2.0f, 0.8f}, "OK");
    button.button()->bound.push_back([&clicks] { ++clicks; });
  });
  Engine& engine = *world.engine;
  ASSERT_TRUE(engine.LoadNow("S"));
  Object* button = engine.FindPath("/Panel/Button");
  EXPECT_EQ(engine.HitTest(1.0f, -1.0f), button);
  const std::vector<const Object*> order = engine.DrawOrder();
  EXPECT_EQ(order.back(), button);

  // Press and release are both queued before a single Step, which must turn them into exactly one
  // click.
  engine.QueuePointerDown(1.0f, -1.0f);
  engine.QueuePointerUp(1.0f, -1.0f);
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(clicks, 1);
}
