// The screens' building blocks: what lies on a panel is drawn and pressed in front of it; a
// label's room is where it stands.

#include "screens/layout.h"

#include <gtest/gtest.h>

#include "tests/support/test_world.h"

TEST(Layout, AButtonOnAPanelIsInFrontOfThePanel) {
  TestWorld world;
  int clicks = 0;
  world.screens.Add("S", [&clicks](Engine&, Object& root) {
    Object& panel = layout::Panel(root, "Panel", {0.0f, 0.0f}, {6.0f, 4.0f});
    Object& button = layout::ButtonBox(panel, "Button", {1.0f, -1.0f}, {2.0f, 0.8f}, "OK");
    button.button()->bound.push_back([&clicks] { ++clicks; });
  });
  Engine& engine = *world.engine;
  ASSERT_TRUE(engine.LoadNow("S"));
  Object* button = engine.FindPath("/Panel/Button");
  EXPECT_EQ(engine.HitTest(1.0f, -1.0f), button);
  const std::vector<const Object*> order = engine.DrawOrder();
  EXPECT_EQ(order.back(), button);

  engine.QueuePointerDown(1.0f, -1.0f);
  engine.QueuePointerUp(1.0f, -1.0f);
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(clicks, 1);
}

// A label's room is the box it stands in, less the margin, from where its text starts: the
// nearest holder drawn as a box, or the field; a neighbour on its line narrows it.
TEST(Layout, ALabelsRoomRunsFromItsPlaceToTheEdgeOfItsBox) {
  using namespace layout;
  TestWorld world;
  world.screens.Add("S", [](Engine&, Object& root) {
    Object& panel = Panel(root, "Panel", {1.0f, 0.0f}, {6.0f, 4.0f});  // x from -2 to 4
    Text(panel, "Left", {-1.0f, 1.0f}, kBody, "", Align::kLeft);
    Text(panel, "Right", {3.0f, 1.0f}, kBody, "", Align::kRight);
    Text(panel, "Centre", {2.0f, 0.0f}, kBody);
    Text(Holder(panel, "Group"), "Grouped", {-1.0f, -1.0f}, kBody, "", Align::kLeft);
    // A ball's label stands on no box.
    Text(Ball(root, "Ball", {0.0f, 0.0f}, 1.0f, kText), "Word", {0.0f, 0.0f}, kBody);
    Text(root, "OnTheField", {-8.0f, -4.0f}, kBody, "", Align::kLeft);
    ButtonBox(root, "Button", {0.0f, -3.0f}, {2.6f, kFingerHigh}, "OK");
    RoomUntil(Text(root, "Caption", {-6.0f, 3.0f}, kBody, "", Align::kLeft), 2.0f);
    RoomUntil(Text(root, "Shared", {-6.0f, 2.0f}, kBody, "", Align::kLeft), 2.0f, kTextGap / 2);
    RoomUntil(Text(root, "Name", {0.0f, 4.0f}, kBody), 1.5f);
    // Only ever narrower: a wider room than the box's changes nothing.
    RoomUntil(Text(panel, "Short", {-1.0f, -1.5f}, kBody, "", Align::kLeft), 8.0f);
    WithRoom(Text(root, "Given", {0.0f, -4.0f}, kBody), 3.0f);
  });
  Engine& engine = *world.engine;
  ASSERT_TRUE(engine.LoadNow("S"));
  const struct {
    const char* path;
    float room;
  } kCases[] = {
      {"/Panel/Left", 4.0f - kTextMargin + 1.0f},
      {"/Panel/Right", 3.0f - (-2.0f + kTextMargin)},
      {"/Panel/Centre", 2.0f * (4.0f - kTextMargin - 2.0f)},
      {"/Panel/Group/Grouped", 4.0f - kTextMargin + 1.0f},
      {"/Ball/Word", 2.0f * (kFieldHalfWidth - kTextMargin)},
      {"/OnTheField", kFieldHalfWidth - kTextMargin + 8.0f},
      {"/Button", 2.6f - 2.0f * kTextMargin},
      {"/Caption", 8.0f - kTextGap},
      {"/Shared", 8.0f - kTextGap / 2},
      {"/Name", 2.0f * (1.5f - kTextGap)},
      {"/Panel/Short", 4.0f - kTextMargin + 1.0f},
      {"/Given", 3.0f},
  };
  for (const auto& c : kCases) {
    const Object* label = engine.FindPath(c.path);
    ASSERT_TRUE(label && label->label()) << c.path;
    EXPECT_NEAR(label->label()->room, c.room, 1e-5f) << c.path;
  }
}
