// The screens' building blocks: what lies on a panel is drawn and pressed in front of it; a
// label's room is where it stands. The layout helper: sizes from contents, places for the view,
// upright under the turn, what does not fit named, laid out again as texts and views change.

#include "screens/layout.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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

// --- Layouts from contents.

namespace {

using namespace layout;

// A screen of its own for each case: the test's arrangement of the objects it makes.
struct LaidOutScreen {
  TestWorld world;
  Object* root = nullptr;
  Engine& engine() { return *world.engine; }
  Object& Find(const char* path) { return *engine().FindPath(path); }
  // Where an object stands on the screen and how large it is, upright.
  ScreenRect Seen(const char* path) {
    const Object& object = Find(path);
    const Vec3 at = object.position();
    return BoxOnScreen(engine().view(), {at.x, at.y}, object.size());
  }
  explicit LaidOutScreen(std::function<void(Object& root)> build) {
    world.screens.Add("S", [this, build](Engine&, Object& made) {
      root = &made;
      build(made);
    });
    engine().LoadNow("S");
  }
};

View UprightPhone() {
  View view;
  view.half_size = {5.0f, 10.82f};
  view.turned = true;
  return view;
}

constexpr ScreenRect kRoom{-4.0f, -4.0f, 4.0f, 4.0f};

}  // namespace

// A column of buttons: each as wide as it was made, or as its text needs; stacked from the top
// of the column, a gap apart, the column in the middle of its room.
TEST(LayoutHelper, AColumnOfButtonsIsSizedFromTheirTexts) {
  const std::string long_text = "A rather long text for a button";
  LaidOutScreen screen([&long_text](Object& root) {
    Object& a = ButtonBox(root, "A", {}, {2.6f, kFingerHigh}, "OK");
    Object& b = ButtonBox(root, "B", {}, {2.6f, kFingerHigh}, long_text);
    KeepLaidOut(root, [&a, &b](const Screen&) {
      return std::vector<Area>{{Column({Fitted(a), Fitted(b)}, 0.3f), kRoom}};
    });
  });
  const float wide = TextRoom(long_text, kBody) + 2.0f * kTextMargin;
  const ScreenRect a = screen.Seen("/A");
  const ScreenRect b = screen.Seen("/B");
  EXPECT_NEAR(a.width(), 2.6f, 1e-4f);
  EXPECT_NEAR(b.width(), wide, 1e-4f);
  EXPECT_NEAR(a.height(), kFingerHigh, 1e-4f);
  EXPECT_NEAR(a.bottom - b.top, 0.3f, 1e-4f);
  EXPECT_NEAR(a.top + b.bottom, 0.0f, 1e-4f) << "in the middle of its room";
  EXPECT_NEAR(a.centre().x, 0.0f, 1e-4f);
  // Its text's room is the button's, less the margins.
  EXPECT_NEAR(screen.Find("/B").label()->room, wide - 2.0f * kTextMargin, 1e-4f);
  EXPECT_EQ(screen.Find("/B").anchor(), Anchor::kLaidOut);
}

// Upright, the same arrangement gives the same boxes on the screen, upright: in the world their
// places are turned and their sides swapped; a press at a box's middle on the screen reaches
// it. Turned back, they are where they were.
TEST(LayoutHelper, UprightTheBoxesStandUprightWhereTheLayoutPutsThem) {
  LaidOutScreen screen([](Object& root) {
    Object& a = ButtonBox(root, "A", {}, {2.6f, kFingerHigh}, "OK");
    Object& mark = Holder(a, "Mark", {-0.9f, 0.0f});
    mark.SetSize({0.5f, 0.5f});
    KeepLaidOut(root, [&a](const Screen& on) {
      const ScreenRect room = on.upright() ? ScreenRect{-4.0f, 2.0f, 4.0f, 6.0f} : kRoom;
      return std::vector<Area>{{Fitted(a).Fill(), room}};
    });
  });
  const ScreenRect sideways = screen.Seen("/A");
  screen.engine().SetView(UprightPhone());
  const ScreenRect upright = screen.Seen("/A");
  EXPECT_NEAR(upright.width(), 8.0f, 1e-4f);
  EXPECT_NEAR(upright.height(), kFingerHigh, 1e-4f);
  EXPECT_NEAR(upright.centre().y, 4.0f, 1e-4f);
  EXPECT_NEAR(screen.Find("/A").size().x, kFingerHigh, 1e-4f) << "its sides swapped in the world";
  const Point2 middle = ToWorld(UprightPhone(), upright.centre());
  EXPECT_EQ(screen.engine().HitTest(middle.x, middle.y), &screen.Find("/A"));
  // What it holds goes with it, upright, as far from its middle as it was made.
  const ScreenRect mark = screen.Seen("/A/Mark");
  EXPECT_NEAR(mark.centre().x - upright.centre().x, -0.9f, 1e-4f);
  EXPECT_NEAR(mark.width(), 0.5f, 1e-4f);
  screen.engine().SetView(View{});
  EXPECT_EQ(screen.Seen("/A"), sideways);
}

// A caption that grows pushes its switch to the row's end; in a narrower room it wraps onto
// lines at its own height, and the row is as high as its lines; a grid's columns are as wide
// as their widest.
TEST(LayoutHelper, RowsGrowAndWrapGridsAlignTheirColumns) {
  const std::string caption = "Signals by shape, not just color";
  LaidOutScreen screen([&caption](Object& root) {
    Object& label = Text(root, "Caption", {}, kBody, caption, Align::kLeft);
    Object& button = ButtonBox(root, "Switch", {}, {2.4f, kFingerHigh}, "on");
    std::vector<Item> cells;
    for (const char* text : {"1.", "0.25", "10.", "0.3"}) {
      Object& cell = Text(root, std::string("Cell") + text, {}, kSmall, text, Align::kLeft);
      cells.push_back(Words(cell));
    }
    KeepLaidOut(root, [&label, &button, cells](const Screen& on) {
      const float half = on.upright() ? 2.5f : 8.0f;
      return std::vector<Area>{
          {Row({Words(label).Grow(), Fitted(button)}), {-half, 0.0f, half, 4.0f}},
          {Grid(2, cells, {0.2f, 0.1f}), {-half, -4.0f, half, 0.0f}}};
    });
  });
  const ScreenRect wide_switch = screen.Seen("/Switch");
  EXPECT_NEAR(wide_switch.right, 8.0f, 1e-4f);
  EXPECT_EQ(LabelLines(*screen.Find("/Caption").label()).size(), 1u);
  screen.engine().SetView(UprightPhone());
  const Label& wrapped = *screen.Find("/Caption").label();
  EXPECT_TRUE(wrapped.wrap);
  const std::size_t lines = LabelLines(wrapped).size();
  EXPECT_GE(lines, 2u);
  EXPECT_EQ(DrawnHeight(wrapped), kBody) << "wrapped, not drawn smaller";
  EXPECT_NEAR(screen.Seen("/Switch").right, 2.5f, 1e-4f);
  EXPECT_NEAR(screen.Seen("/Caption").height(), static_cast<float>(lines) * kBody, 1e-4f);
  // The second column starts a gap past the first's widest, "10."; a left-aligned label stands
  // where its text starts.
  const auto start = [&screen](const char* path) {
    const Vec3 at = screen.Find(path).position();
    return ToScreen(screen.engine().view(), {at.x, at.y}).x;
  };
  const float first = TextRoom("10.", kSmall);
  EXPECT_NEAR(start("/Cell0.25") - start("/Cell1."), first + 0.2f, 1e-4f);
  EXPECT_NEAR(start("/Cell0.3"), start("/Cell0.25"), 1e-4f);
}

// What does not fit is named, and placed all the same; laid out again, it says so once. (A
// button only narrows to its text: one made wider fits a narrower room.)
TEST(LayoutHelper, WhatDoesNotFitItsRoomIsNamed) {
  TestWorld world;
  std::vector<std::string> problems;
  world.screens.Add("S", [&problems](Engine&, Object& root) {
    Object& a = ButtonBox(root, "A", {}, {6.0f, kFingerHigh}, "OK");
    Object& b = ButtonBox(root, "B", {}, {2.0f, kFingerHigh}, "OK");
    problems = LayOutOnce(View{}, {{Fixed(a), {-2.0f, 0.0f, 2.0f, 4.0f}},
                                   {Column({Fitted(b), Fitted(b)}), {-2.0f, -1.0f, 2.0f, 0.0f}}});
    KeepLaidOut(root, [&a](const Screen&) {
      return std::vector<Area>{{Fixed(a), {-2.0f, 0.0f, 2.0f, 4.0f}}};
    });
  });
  ASSERT_TRUE(world.engine->LoadNow("S"));
  ASSERT_EQ(problems.size(), 2u) << testing::PrintToString(problems);
  EXPECT_EQ(problems[0], "/A is 6 wide, its room 4");
  EXPECT_EQ(problems[1], "the column of /B .. /B is 2.51 high, its room 1");
  EXPECT_EQ(world.log.lines, (std::vector<std::string>{"layout: /A is 6 wide, its room 4"}));
  world.engine->Step(1.0f / 60.0f);
  world.engine->SetView(UprightPhone());
  EXPECT_EQ(world.log.lines.size(), 1u);
}

// A label's text written as the screen starts is laid out at the end of that frame; a text that
// changes later, whenever it does: a layout measures what its components write.
TEST(LayoutHelper, AMeasuredTextThatChangesIsLaidOutAgainAtTheEndOfTheFrame) {
  LaidOutScreen screen([](Object& root) {
    Object& a = ButtonBox(root, "A", {}, {1.13f, kFingerHigh}, "");
    Object& b = ButtonBox(root, "B", {}, {1.13f, kFingerHigh}, "OK");
    KeepLaidOut(root, [&a, &b](const Screen&) {
      return std::vector<Area>{{Row({Fitted(a), Fitted(b)}, 0.25f), kRoom}};
    });
  });
  const float before = screen.Seen("/B").left;
  SetText(&screen.Find("/A"), "A much longer text");
  EXPECT_EQ(screen.Seen("/B").left, before) << "not before the frame ends";
  screen.engine().Step(1.0f / 60.0f);
  const float wide = TextRoom("A much longer text", kBody) + 2.0f * kTextMargin;
  EXPECT_NEAR(screen.Seen("/A").width(), wide, 1e-4f);
  EXPECT_NEAR(screen.Seen("/B").left - screen.Seen("/A").right, 0.25f, 1e-4f);
}

// What takes turns in one place: a stack is as wide as its widest item and as high as its
// highest, and gives each item the same box (across it as the item stands), so that a row under
// it stands as far down whichever of them shows.
TEST(LayoutHelper, AStackGivesItsItemsOneBox) {
  LaidOutScreen screen([](Object& root) {
    Object& rule = Text(root, "Rule", {}, kSmall, "Tap when the ball turns yellow", Align::kLeft);
    Object& best = Text(root, "Best", {}, kBody, "Best: 0.28 s", Align::kLeft);
    Object& card = ButtonBox(root, "Card", {}, {3.0f, kFingerHigh});
    Object& locked = ButtonBox(root, "Locked", {}, {2.0f, kFingerHigh});
    Object& under = ButtonBox(root, "Under", {}, {2.0f, kFingerHigh}, "OK");
    KeepLaidOut(root, [&](const Screen&) {
      const Item words = Stack({Words(rule), Words(best)});
      const Item cards = Stack({Fixed(card), Fixed(locked).Fill()});
      return std::vector<Area>{{Column({words, cards, Fitted(under)}, 0.0f).Standing(Stand::kStart),
                                kRoom, Stand::kStart}};
    });
  });
  const ScreenRect rule = screen.Seen("/Rule");
  const ScreenRect best = screen.Seen("/Best");
  EXPECT_NEAR(rule.height(), kBody, 1e-4f) << "as high as the highest";
  EXPECT_EQ(rule, best);
  EXPECT_NEAR(rule.width(), TextRoom("Tap when the ball turns yellow", kSmall), 1e-4f);
  const ScreenRect card = screen.Seen("/Card");
  const ScreenRect locked = screen.Seen("/Locked");
  EXPECT_NEAR(card.top, rule.bottom, 1e-4f);
  EXPECT_EQ(card, locked) << "the narrower stretched across";
  EXPECT_NEAR(card.width(), 3.0f, 1e-4f) << "the widest of the stack";
  EXPECT_NEAR(screen.Seen("/Under").top, card.bottom, 1e-4f);
}

// A row of buttons whose texts need more than its room, in a column: the row keeps to the room
// and its buttons share it, their texts drawn smaller, rather than running off its edge.
TEST(LayoutHelper, ARowOfTextsTooWideForItsRoomSqueezesIntoIt) {
  const std::string long_text = "A rather long text for a button";
  LaidOutScreen screen([&long_text](Object& root) {
    Object& a = ButtonBox(root, "A", {}, {2.0f, kFingerHigh}, long_text);
    Object& b = ButtonBox(root, "B", {}, {2.0f, kFingerHigh}, long_text);
    KeepLaidOut(root, [&a, &b](const Screen&) {
      return std::vector<Area>{
          {Column({Row({Fitted(a), Fitted(b)}, 0.2f)}), {-3.0f, -4.0f, 3.0f, 4.0f}}};
    });
  });
  const ScreenRect a = screen.Seen("/A");
  const ScreenRect b = screen.Seen("/B");
  EXPECT_NEAR(a.left, -3.0f, 1e-4f);
  EXPECT_NEAR(b.right, 3.0f, 1e-4f);
  EXPECT_NEAR(b.left - a.right, 0.2f, 1e-4f);
  EXPECT_LT(DrawnHeight(*screen.Find("/A").label()), kBody) << "drawn smaller to fit";
}

// An arrangement that measures what it places (Fits, RoomFor) measures the sizes its objects
// were made with, not those that a turned layout gave them in the world, so that it makes the
// same choice upright as the sizes say; and what places itself by the layout runs after every
// pass, the objects placed by then.
TEST(LayoutHelper, AnArrangementMeasuresWithTheSizesMadeAndThenRunsAfterEveryPass) {
  std::vector<float> seen_then;
  std::vector<bool> fitted;
  LaidOutScreen screen([&seen_then, &fitted](Object& root) {
    Object& tall = ButtonBox(root, "Tall", {}, {6.0f, kFingerHigh}, "OK");
    KeepLaidOut(
        root,
        [&tall, &fitted](const Screen& on) {
          const Item item = Fitted(tall);
          // A finger high, whatever the turn: it fits a room 1.5 high.
          fitted.push_back(Fits(item, {-4.0f, 0.0f, 4.0f, 1.5f}));
          const ScreenRect room = on.upright() ? ScreenRect{-4.0f, 2.0f, 4.0f, 6.0f} : kRoom;
          return std::vector<Area>{{item, room}};
        },
        [&root, &seen_then] {
          const Object& placed = *root.Child("Tall");
          const Vec3 at = placed.position();
          seen_then.push_back(ToScreen(root.engine().view(), {at.x, at.y}).y);
        });
  });
  screen.engine().SetView(UprightPhone());
  screen.engine().SetView(UprightPhone());  // the same view: nothing to lay out again
  screen.engine().SetView(View{});
  EXPECT_EQ(fitted, (std::vector<bool>{true, true, true}));
  ASSERT_EQ(seen_then.size(), 3u);
  EXPECT_NEAR(seen_then[0], 0.0f, 1e-4f);
  EXPECT_NEAR(seen_then[1], 4.0f, 1e-4f) << "after the pass placed it";
  EXPECT_NEAR(seen_then[2], 0.0f, 1e-4f);
}
