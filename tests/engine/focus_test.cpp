// The keyboard's focus: which buttons it reaches, in which order, how Enter and Space click,
// and the keys bound to press an object.

#include "engine/focus.h"

#include <gmock/gmock.h>

#include "tests/engine/engine_fixture.h"

using ::testing::ElementsAre;

namespace {

class FocusTest : public EngineTest {
 protected:
  // A button of size w x h at (x, y), noting its presses and clicks.
  Object& AddButton(Engine& e, Object& parent, const std::string& name, float x, float y,
                    float w = 1.0f, float h = 0.5f) {
    Probe& probe = ProbeOn(e, parent, name);
    Object& button = probe.object();
    button.SetPosition({x, y, 0.0f});
    button.SetSize({w, h});
    button.collider() = Collider{Collider::Shape::kBox, 0};
    button.button() = Button{};
    button.button()->bound.push_back([&probe] { probe.Note("click"); });
    return button;
  }
  std::vector<std::string> Order() {
    std::vector<std::string> paths;
    for (const Object* button : FocusableButtons(*engine)) paths.push_back(button->Path());
    return paths;
  }
  std::string Focus() {
    const Object* focused = engine->focused();
    return focused ? focused->Path() : "";
  }
  void Keys(std::initializer_list<Key> keys) {
    for (Key key : keys) engine->QueueKey(key);
    engine->Step(kFrame);
  }
};

TEST_F(FocusTest, ButtonsInReadingOrderRowsFromTheTopEachFromTheLeft) {
  screens.Add("S", [this](Engine& e, Object& root) {
    AddButton(e, root, "Low", 0.0f, -2.0f);
    // One row although their middles differ a little: less than half the lower one's height.
    AddButton(e, root, "TopRight", 3.0f, 2.1f);
    AddButton(e, root, "TopLeft", -3.0f, 1.9f, 1.0f, 0.6f);
    AddButton(e, root, "Middle", 0.0f, 0.0f);
    AddButton(e, root, "Hidden", 0.0f, 1.0f).Hide();
    AddButton(e, root, "Disabled", 1.0f, 1.0f).button()->enabled = false;
    // A panel's shade over this one: a press at its middle meets the shade.
    AddButton(e, root, "Covered", 5.0f, -3.0f);
    Object& shade = e.CreateObject("Shade", root);
    shade.SetPosition({5.0f, -3.0f, -1.0f});
    shade.SetSize({2.0f, 2.0f});
    shade.collider() = Collider{Collider::Shape::kBox, 0};
    // A plain object with a collider is pressed, not focused.
    Object& ball = e.CreateObject("Ball", root);
    ball.SetPosition({-5.0f, 0.0f, 0.0f});
    ball.collider() = Collider{};
  });
  engine->LoadNow("S");
  EXPECT_THAT(Order(), ElementsAre("/TopLeft", "/TopRight", "/Middle", "/Low"));
  // A screen reader is also told of the disabled one, in its place; never of the hidden or
  // the covered one.
  std::vector<std::string> listed;
  for (const Object* button : ListedButtons(*engine)) listed.push_back(button->Path());
  EXPECT_THAT(listed, ElementsAre("/TopLeft", "/TopRight", "/Disabled", "/Middle", "/Low"));
}

// A disabled button that takes no press (no collider: a locked card in place of a training's)
// is listed in its place too, unless something that takes presses stands in front of it.
TEST_F(FocusTest, ADisabledButtonWithoutAColliderIsListedWhereNothingCoversIt) {
  screens.Add("S", [this](Engine& e, Object& root) {
    AddButton(e, root, "Open", 0.0f, 2.0f);
    for (const auto& [name, y] : {std::pair{"Locked", 0.0f}, std::pair{"Under", -3.0f}}) {
      Object& locked = AddButton(e, root, name, 0.0f, y);
      locked.collider().reset();
      locked.button()->enabled = false;
    }
    Object& shade = e.CreateObject("Shade", root);
    shade.SetPosition({0.0f, -3.0f, -1.0f});
    shade.SetSize({2.0f, 2.0f});
    shade.collider() = Collider{Collider::Shape::kBox, 0};
  });
  engine->LoadNow("S");
  EXPECT_THAT(Order(), ElementsAre("/Open"));
  std::vector<std::string> listed;
  for (const Object* button : ListedButtons(*engine)) listed.push_back(button->Path());
  EXPECT_THAT(listed, ElementsAre("/Open", "/Locked"));
  EXPECT_EQ(engine->HitTest(0.0f, 0.0f), nullptr) << "a press there still meets nothing";
}

// On a screen held upright the field is turned: the reading order is the screen's, rows from
// its top, each from its left, whatever the buttons' places in the world.
TEST_F(FocusTest, UprightTheReadingOrderIsTheScreens) {
  screens.Add("S", [this](Engine& e, Object& root) {
    // The world's x runs down the turned screen, its y to the right.
    AddButton(e, root, "Right", 0.0f, 2.0f);
    AddButton(e, root, "Left", 0.0f, -2.0f);
    AddButton(e, root, "Below", 3.0f, 0.0f);
    AddButton(e, root, "Above", -3.0f, 0.0f);
  });
  engine->LoadNow("S");
  EXPECT_THAT(Order(), ElementsAre("/Right", "/Above", "/Below", "/Left"));
  View upright;
  upright.half_size = {5.0f, 10.82f};
  upright.turned = true;
  engine->SetView(upright);
  EXPECT_THAT(Order(), ElementsAre("/Above", "/Left", "/Right", "/Below"));
}

TEST_F(FocusTest, KeysMoveTheFocusRoundAndEnterOrSpaceClickByPressAndRelease) {
  screens.Add("S", [this](Engine& e, Object& root) {
    AddButton(e, root, "A", 0.0f, 1.0f);
    AddButton(e, root, "B", 0.0f, 0.0f);
    AddButton(e, root, "C", 0.0f, -1.0f);
  });
  screens.Add("T", [this](Engine& e, Object& root) { AddButton(e, root, "D", 0.0f, 0.0f); });
  engine->LoadNow("S");
  engine->Step(kFrame);
  EXPECT_EQ(Focus(), "");
  struct Step {
    Key key;
    const char* focus;
  };
  // From no focus, back goes to the last; at either end the focus goes round.
  const Step kSteps[] = {{kKeyUp, "/C"},  {kKeyTab, "/A"},  {kKeyRight, "/B"},  {kKeyDown, "/C"},
                         {kKeyTab, "/A"}, {kKeyLeft, "/C"}, {kKeyEscape, "/C"}, {'D', "/C"}};
  for (const Step& step : kSteps) {
    Keys({step.key});
    EXPECT_EQ(Focus(), step.focus) << KeyName(step.key);
  }
  Take();
  Keys({kKeyEnter});
  // The press reaches the button's components first, then the release clicks it.
  EXPECT_THAT(Take(), ElementsAre("C.press", "C.click", "A.update", "B.update", "C.update"));
  Keys({kKeySpace});
  EXPECT_THAT(Take(), ElementsAre("C.press", "C.click", "A.update", "B.update", "C.update"));

  // A focused button that is hidden or disabled holds the focus no more; Enter clicks nothing.
  Object& c = Find("/C");
  c.button()->enabled = false;
  EXPECT_EQ(Focus(), "");
  c.button()->enabled = true;
  EXPECT_EQ(Focus(), "/C");
  c.Hide();
  EXPECT_EQ(Focus(), "");
  Take();
  Keys({kKeyEnter});
  EXPECT_THAT(Take(), ElementsAre("A.update", "B.update"));
  // Every button gone: the keys move nothing.
  Find("/A").Hide();
  Find("/B").Hide();
  Keys({kKeyTab});
  EXPECT_EQ(Focus(), "");

  // A new screen starts without a focus.
  Find("/A").Show();
  Keys({kKeyTab});
  EXPECT_EQ(Focus(), "/A");
  engine->LoadNow("T");
  EXPECT_EQ(Focus(), "");
  // A page's own button can put the focus on a reachable button, and only there.
  Object& d = Find("/D");
  d.Hide();
  EXPECT_FALSE(engine->Focus(d));
  EXPECT_EQ(Focus(), "");
  d.Show();
  EXPECT_TRUE(engine->Focus(d));
  EXPECT_EQ(Focus(), "/D");
}

TEST_F(FocusTest, UnderAFullScreenCardOnlyTheCardsButtonsAreReached) {
  screens.Add("S", [this](Engine& e, Object& root) { AddButton(e, root, "A", 0.0f, 0.0f); });
  engine->LoadNow("S");
  Object& card = AddButton(*engine, engine->overlay(), "Skip", 3.0f, -2.0f);
  card.Hide();
  Keys({kKeyTab});
  EXPECT_EQ(Focus(), "/A");
  card.Show();
  engine->SetScreenPaused(true);
  EXPECT_EQ(Focus(), "");
  EXPECT_THAT(Order(), ElementsAre("/Skip"));
  Keys({kKeyTab});
  EXPECT_EQ(Focus(), "/Skip");
  // The overlay outlives the screen, and so does the focus on it.
  engine->LoadNow("S");
  EXPECT_EQ(Focus(), "/Skip");
}

TEST_F(FocusTest, ABoundKeyPressesItsObjectWhileAPressWouldReachIt) {
  screens.Add("S", [this](Engine& e, Object& root) {
    Probe& ball = ProbeOn(e, root, "Ball");
    ball.object().SetPosition({2.0f, 1.0f, 0.0f});
    ball.object().collider() = Collider{};
    e.BindKeyPress(kKeySpace, ball.object());
    AddButton(e, root, "Menu", -3.0f, 3.0f);
  });
  screens.Add("T", [this](Engine& e, Object& root) {
    Probe& other = ProbeOn(e, root, "Other");
    other.object().collider() = Collider{};
  });
  engine->LoadNow("S");
  engine->Step(kFrame);
  Take();
  // Space presses the ball even while the focus is on a button; Enter clicks the button.
  Keys({kKeyTab});
  Take();
  Keys({kKeySpace});
  EXPECT_THAT(Take(), ElementsAre("Ball.press", "Ball.update", "Menu.update"));
  Keys({kKeyEnter});
  EXPECT_THAT(Take(), ElementsAre("Menu.press", "Menu.click", "Ball.update", "Menu.update"));

  // Covered, the ball is not pressed: Space is the focused button's again.
  Object& cover = engine->CreateObject("Cover", engine->root());
  cover.SetPosition({2.0f, 1.0f, -1.0f});
  cover.collider() = Collider{};
  Take();
  Keys({kKeySpace});
  EXPECT_THAT(Take(), ElementsAre("Menu.press", "Menu.click", "Ball.update", "Menu.update"));
  cover.Hide();
  Find("/Menu").Hide();
  Keys({kKeySpace});
  EXPECT_THAT(Take(), ElementsAre("Ball.press", "Ball.update"));

  // The binding ends with the screen.
  engine->LoadNow("T");
  engine->Step(kFrame);
  Take();
  Keys({kKeySpace});
  EXPECT_THAT(Take(), ElementsAre("Other.update"));
}

TEST_F(FocusTest, TheFirstStepForwardLandsOnTheScreensMainAction) {
  Services services = engine->services();
  services.main_action = [](const Engine& e) -> const Object* { return e.FindPath("/B"); };
  engine = std::make_unique<Engine>(screens, services);
  screens.Add("S", [this](Engine& e, Object& root) {
    AddButton(e, root, "A", 0.0f, 1.0f);
    AddButton(e, root, "B", 0.0f, 0.0f);
    AddButton(e, root, "C", 0.0f, -1.0f);
  });
  engine->LoadNow("S");
  struct Case {
    std::vector<Key> keys;
    const char* focus;
  };
  // Back from no focus still goes to the last; once there is a focus, the order is as ever.
  const Case kCases[] = {{{kKeyTab}, "/B"},           {{kKeyDown}, "/B"},
                         {{kKeyRight}, "/B"},         {{kKeyTab, kKeyTab}, "/C"},
                         {{kKeyTab, kKeyLeft}, "/A"}, {{kKeyUp}, "/C"}};
  for (const Case& c : kCases) {
    engine->LoadNow("S");
    for (Key key : c.keys) engine->QueueKey(key);
    engine->Step(kFrame);
    EXPECT_EQ(Focus(), c.focus) << KeyName(c.keys.front()) << " and " << c.keys.size() - 1;
  }
  // A main action that cannot be reached (hidden, or behind a panel) gives way to the first.
  engine->LoadNow("S");
  Find("/B").Hide();
  Keys({kKeyTab});
  EXPECT_EQ(Focus(), "/A");
}

TEST_F(FocusTest, WhenAPanelClosesTheFocusGoesBackToTheButtonThatOpenedIt) {
  screens.Add("S", [this](Engine& e, Object& root) {
    Object& open = AddButton(e, root, "Open", -2.0f, -2.0f);
    AddButton(e, root, "Other", 2.0f, -2.0f);
    // The panel's shade covers the screen; its own button closes it.
    Object& panel = e.CreateObject("Panel", root);
    panel.SetPosition({0.0f, 0.0f, -1.0f});
    panel.SetSize({20.0f, 20.0f});
    panel.collider() = Collider{Collider::Shape::kBox, 0};
    Object& close = AddButton(e, panel, "Close", 0.0f, 0.0f);
    close.SetPosition({0.0f, 0.0f, -2.0f});
    open.button()->bound.push_back([&panel] { panel.Show(); });
    close.button()->bound.push_back([&panel] { panel.Hide(); });
    panel.Hide();
  });
  engine->LoadNow("S");
  Keys({kKeyTab});
  ASSERT_EQ(Focus(), "/Open");
  // Opened by the keyboard: the panel's buttons take the focus from there.
  Keys({kKeyEnter});
  EXPECT_EQ(Focus(), "");
  Keys({kKeyTab});
  EXPECT_EQ(Focus(), "/Panel/Close");
  Keys({kKeyEnter});
  EXPECT_EQ(Focus(), "/Open");
  // Closed by the pointer, or with no step into the panel, it is the same.
  Keys({kKeyEnter});
  engine->Click(Find("/Panel/Close"));
  engine->Step(kFrame);
  EXPECT_EQ(Focus(), "/Open");
  // The screen's other button focused while the panel is closed is where the focus stays.
  Keys({kKeyTab});
  EXPECT_EQ(Focus(), "/Other");
  // An opener hidden meanwhile is forgotten: the focus then starts afresh.
  engine->Focus(Find("/Open"));
  Keys({kKeyEnter, kKeyTab});
  EXPECT_EQ(Focus(), "/Panel/Close");
  Find("/Open").Hide();
  Keys({kKeyEnter});
  EXPECT_EQ(Focus(), "");
  Find("/Open").Show();
  engine->Step(kFrame);
  EXPECT_EQ(Focus(), "");
  // The pointer alone moves no focus: a panel opened and closed by it leaves none.
  engine->LoadNow("S");
  engine->Click(Find("/Open"));
  engine->Step(kFrame);
  engine->Click(Find("/Panel/Close"));
  engine->Step(kFrame);
  EXPECT_EQ(Focus(), "");
  // A new screen forgets the buttons set aside.
  Keys({kKeyTab, kKeyEnter});
  engine->LoadNow("S");
  engine->Step(kFrame);
  EXPECT_EQ(Focus(), "");
}

TEST_F(FocusTest, AMutedKeyDoesNothingWhileItsObjectIsShown) {
  screens.Add("S", [this](Engine& e, Object& root) {
    Probe& ball = ProbeOn(e, root, "Ball");
    ball.object().SetPosition({2.0f, 1.0f, 0.0f});
    ball.object().collider() = Collider{};
    e.BindKeyPress(kKeySpace, ball.object());
    ball.object().Hide();
    AddButton(e, root, "Menu", -3.0f, 3.0f);
    Object& countdown = e.CreateObject("Countdown", root);
    e.MuteKeyWhileShown(kKeySpace, countdown);
  });
  screens.Add("T", [this](Engine& e, Object& root) { AddButton(e, root, "Menu", -3.0f, 3.0f); });
  engine->LoadNow("S");
  Keys({kKeyTab});
  Take();
  // While the countdown shows, Space neither clicks the focused button nor presses; Enter does.
  Keys({kKeySpace});
  EXPECT_THAT(Take(), ElementsAre("Menu.update"));
  Keys({kKeyEnter});
  EXPECT_THAT(Take(), ElementsAre("Menu.press", "Menu.click", "Menu.update"));
  // Once it is over, Space presses the ball, and with no ball clicks the button.
  Find("/Countdown").Hide();
  Find("/Ball").Show();
  engine->Step(kFrame);
  Take();
  Keys({kKeySpace});
  EXPECT_THAT(Take(), ElementsAre("Ball.press", "Ball.update", "Menu.update"));
  Find("/Ball").Hide();
  Keys({kKeySpace});
  EXPECT_THAT(Take(), ElementsAre("Menu.press", "Menu.click", "Menu.update"));
  // The mute ends with the screen.
  engine->LoadNow("T");
  Keys({kKeyTab});
  Take();
  Keys({kKeySpace});
  EXPECT_THAT(Take(), ElementsAre("Menu.press", "Menu.click", "Menu.update"));
}

}  // namespace

namespace {

TEST(KeyNames, TheFocusKeysByNameAnyCaseAndBack) {
  struct Case {
    const char* name;
    Key key;
    const char* printed;
  };
  const Case kCases[] = {
      {"Tab", kKeyTab, "Tab"},
      {"enter", kKeyEnter, "Enter"},
      {"SPACE", kKeySpace, "Space"},
      {"Left", kKeyLeft, "Left"},
      {"right", kKeyRight, "Right"},
      {"Up", kKeyUp, "Up"},
      {"down", kKeyDown, "Down"},
      {"Escape", kKeyEscape, "Escape"},
      {"d", 'D', "D"},
      {"7", '7', "7"},
      {"Tabs", kKeyNone, nullptr},
      {" ", kKeyNone, nullptr},
      {"Return", kKeyNone, nullptr},
      {"", kKeyNone, nullptr},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(KeyFromName(c.name), c.key) << '"' << c.name << '"';
    if (c.printed) {
      EXPECT_EQ(KeyName(c.key), c.printed);
    }
  }
}

}  // namespace
