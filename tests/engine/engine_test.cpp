// The engine's rules, tested once here: every component of the game relies on them.

#include <gmock/gmock.h>

#include "tests/engine/engine_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string>* Probe::events = nullptr;

TEST_F(EngineTest, HooksFollowShownObjects) {
  screens.Add("S", [this](Engine& e, Object& root) {
    ProbeOn(e, root, "shown");
    ProbeOn(e, root, "hidden", false);
  });
  ASSERT_TRUE(engine->LoadNow("S"));
  EXPECT_THAT(Take(), ElementsAre("shown.wake"));  // wake at creation, start waits a frame

  engine->Step(kFrame);
  EXPECT_THAT(Take(), ElementsAre("shown.start", "shown.update"));
  engine->Step(kFrame);
  EXPECT_THAT(Take(), ElementsAre("shown.update"));

  // A hidden object's components get no hooks until it is first shown, then wake at once.
  Find("/hidden").Show();
  EXPECT_THAT(Take(), ElementsAre("hidden.wake"));
  engine->Step(kFrame);
  EXPECT_THAT(Take(), ElementsAre("hidden.start", "shown.update", "hidden.update"));

  // Hiding an object stops its updates and presses; showing it again wakes nothing new.
  Find("/shown").Hide();
  engine->QueuePress(Find("/shown"));
  engine->Step(kFrame);
  EXPECT_THAT(Take(), ElementsAre("hidden.update"));
  Find("/shown").Show();
  engine->Step(kFrame);
  EXPECT_THAT(Take(), ElementsAre("shown.update", "hidden.update"));
}

TEST_F(EngineTest, HidingAParentHidesItsSubtree) {
  screens.Add("S", [this](Engine& e, Object& root) {
    Object& group = e.CreateObject("group", root);
    group.SetShown(false);
    ProbeOn(e, group, "child");
  });
  engine->LoadNow("S");
  EXPECT_FALSE(Find("/group/child").shown());
  EXPECT_TRUE(Find("/group/child").shown_self());
  engine->Step(kFrame);
  EXPECT_THAT(Take(), IsEmpty());
  Find("/group").Show();
  EXPECT_TRUE(Find("/group/child").shown());
  EXPECT_THAT(Take(), ElementsAre("child.wake"));
}

TEST_F(EngineTest, OneFrameRunsInItsOrder) {
  screens.Add("S", [this](Engine& e, Object& root) {
    Probe& first = ProbeOn(e, root, "first");
    Probe& doomed = ProbeOn(e, root, "doomed");
    first.on_start = [](Probe& p) { p.Later(0.0f, [&p] { p.Note("continuation"); }); };
    first.on_update = [&doomed](Probe& p) {
      if (!p.Eng().KeyDown('K')) return;
      p.Note("key");
      p.Eng().Destroy(doomed.object());
      p.Eng().RequestScreen("T");
    };
  });
  screens.Add("T", [this](Engine& e, Object& root) { ProbeOn(e, root, "next"); });
  engine->LoadNow("S");
  engine->Step(kFrame);
  Take();

  engine->QueueKey('K');
  engine->QueuePress(Find("/first"));
  engine->Step(kFrame);
  // Input, updates (the rest of the frame runs after the request), continuations,
  // destruction, then the screen change: the old screen's components go, the new wake.
  EXPECT_THAT(Take(), ElementsAre("first.press", "first.update", "first.key", "first.continuation",
                                  "doomed.destroyed", "first.destroyed", "next.wake"));
  EXPECT_EQ(engine->screen_name(), "T");
  engine->Step(kFrame);
  EXPECT_THAT(Take(), ElementsAre("next.start", "next.update"));
}

TEST_F(EngineTest, ScreenChangesAndUnknownNames) {
  screens.Add("S", [this](Engine& e, Object& root) {
    Probe& probe = ProbeOn(e, root, "old");
    probe.on_start = [](Probe& p) { p.Later(0.5f, [&p] { p.Note("late"); }); };
  });
  screens.Add("T", [this](Engine& e, Object& root) { ProbeOn(e, root, "new"); });
  engine->LoadNow("S");
  engine->Step(kFrame);
  EXPECT_EQ(engine->waiting_continuations(), 1u);

  // An unknown name writes a log line and changes nothing.
  engine->RequestScreen("Nowhere");
  EXPECT_FALSE(engine->LoadNow("Nowhere"));
  engine->Step(kFrame);
  EXPECT_EQ(engine->screen_name(), "S");
  EXPECT_THAT(log.lines, ElementsAre("no screen named \"Nowhere\""));

  // A change asked for between frames happens at the end of the next frame, and the old
  // screen's waiting continuation ends without effect.
  Take();
  engine->RequestScreen("T");
  EXPECT_EQ(engine->screen_name(), "S");
  engine->Step(kFrame);
  EXPECT_THAT(Take(), ElementsAre("old.update", "old.destroyed", "new.wake"));
  EXPECT_EQ(engine->waiting_continuations(), 0u);
  for (int i = 0; i < 64; ++i) engine->Step(kFrame);
  for (const std::string& event : Take()) EXPECT_NE(event, "old.late");
}

TEST_F(EngineTest, CopiesOfATemplate) {
  screens.Add("S", [this](Engine& e, Object& root) {
    Object& outside = e.CreateObject("outside", root);
    Probe& template_probe = ProbeOn(e, root, "template", false);
    Object& part = e.CreateObject("part", template_probe.object());
    template_probe.target = &part;
    template_probe.others = {&outside, &part};
    template_probe.count = 7;
  });
  engine->LoadNow("S");
  engine->Step(kFrame);
  Take();

  Object& original = Find("/template");
  Object& copy = engine->Instantiate(original, {1.0f, 2.0f, 0.0f});
  // The copy is shown and wakes at once; the hidden template never takes part.
  EXPECT_THAT(Take(), ElementsAre("template.wake"));
  EXPECT_TRUE(copy.shown());
  EXPECT_FALSE(original.shown());
  EXPECT_EQ(copy.position().x, 1.0f);
  EXPECT_EQ(copy.position().y, 2.0f);
  // References into the copied subtree follow the copy; others stay; values are copied.
  Probe* copied = copy.Get<Probe>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->target, copy.Child("part"));
  EXPECT_EQ(copied->others[0], &Find("/outside"));
  EXPECT_EQ(copied->others[1], copy.Child("part"));
  EXPECT_EQ(copied->count, 7);
  EXPECT_EQ(original.Get<Probe>()->target, original.Child("part"));
  engine->Step(kFrame);
  EXPECT_THAT(Take(), ElementsAre("template.start", "template.update"));
}

// A component that answers clicks and touch messages by noting what reached it.
class Listening : public Behaviour<Listening> {
 public:
  static constexpr const char* kClassName = "Listening";
  void Declare(Fields& fields) override {
    fields.Op("Poke", [this] { heard.push_back("poke"); });
    fields.Op("Say", [this](const std::string& text) { heard.push_back("say " + text); });
    fields.Op("OnTouchDown", [this](Vec3 point) {
      heard.push_back("down " + std::to_string(point.x) + " " + std::to_string(point.y) + " " +
                      std::to_string(point.z));
    });
    fields.Op("OnTouchUp", [this] { heard.push_back("up"); });
    fields.Op("OnTouchStay", [this](const std::string&) { heard.push_back("stay"); });
  }
  void Bump() { heard.push_back("bump"); }
  std::vector<std::string> heard;
};

TEST_F(EngineTest, ACopysButtonCallsTheCopysOwnComponents) {
  screens.Add("S", [](Engine& e, Object& root) {
    Listening& outside = e.CreateObject("outside", root).Add<Listening>();
    Object& tile = e.CreateObject("tile", root);
    Listening& own = tile.Add<Listening>();
    Object& button = e.CreateObject("button", tile);
    button.button() = Button{};
    // Bound by the screen, added at run time, and one that calls a component outside the tile.
    button.button()->bound.push_back(Listener::Operation(own, "Poke", {}));
    button.button()->bound.push_back(Listener::Operation(own, "Say", Arg::String("hi")));
    button.button()->AddListener(Listener::Method(own, &Listening::Bump));
    button.button()->bound.push_back(Listener::Operation(outside, "Poke", {}));
  });
  engine->LoadNow("S");
  Object& tile = Find("/tile");
  Listening& outside = *Find("/outside").Get<Listening>();
  Listening& own = *tile.Get<Listening>();

  Object& copy = engine->Instantiate(tile, {1.0f, 0.0f, 0.0f});
  Listening& copied = *copy.Get<Listening>();
  ASSERT_TRUE(engine->Click(*copy.Child("button")));
  EXPECT_THAT(copied.heard, ElementsAre("poke", "say hi", "bump"));
  EXPECT_THAT(own.heard, IsEmpty());  // the template's listeners never fire from the copy
  EXPECT_THAT(outside.heard, ElementsAre("poke"));

  // The template's button still calls the template, and a copy of a copy its own.
  ASSERT_TRUE(engine->Click(*tile.Child("button")));
  EXPECT_THAT(own.heard, ElementsAre("poke", "say hi", "bump"));
  copied.heard.clear();  // a copy starts with the values of what it copies
  Object& again = engine->Instantiate(copy, {2.0f, 0.0f, 0.0f});
  ASSERT_TRUE(engine->Click(*again.Child("button")));
  EXPECT_THAT(again.Get<Listening>()->heard, ElementsAre("poke", "say hi", "bump"));
  EXPECT_THAT(copied.heard, IsEmpty());
  EXPECT_EQ(outside.heard.size(), 3u);
}

TEST_F(EngineTest, ACopyOfAButtonWithAListenerOfNoComponentIsRefused) {
  screens.Add("S", [](Engine& e, Object& root) {
    Object& tile = e.CreateObject("tile", root);
    Object& button = e.CreateObject("button", tile);
    button.button() = Button{};
    button.button()->bound.push_back([] {});
  });
  engine->LoadNow("S");
  EXPECT_DEATH(engine->Instantiate(Find("/tile"), {}),
               "^Instantiate: the button /tile/button has a listener of no component");
}

TEST_F(EngineTest, DestructionAtTheEndOfTheFrame) {
  screens.Add("S", [this](Engine& e, Object& root) {
    Probe& killer = ProbeOn(e, root, "killer");
    Probe& victim = ProbeOn(e, root, "victim");
    ProbeOn(e, victim.object(), "child");
    killer.on_update = [&victim](Probe& p) {
      if (p.count++ == 1) {
        p.Eng().Destroy(victim.object());
        p.Eng().Destroy(victim.object());  // a second time does nothing
      }
    };
  });
  engine->LoadNow("S");
  engine->Step(kFrame);
  Take();
  Object& victim = Find("/victim");
  engine->Step(kFrame);
  // Destroyed during the frame: no more hooks, then gone at its end with its subtree.
  EXPECT_THAT(Take(), ElementsAre("killer.update", "victim.destroyed", "child.destroyed"));
  EXPECT_TRUE(victim.destroyed());
  EXPECT_EQ(engine->FindPath("/victim"), nullptr);
  engine->Destroy(victim);
  engine->Step(kFrame);
  EXPECT_THAT(Take(), ElementsAre("killer.update"));
}

TEST_F(EngineTest, HitTestPicksTheFrontmostShownCollider) {
  screens.Add("S", [](Engine& e, Object& root) {
    const auto ball = [&](const char* name, float z, int layer) -> Object& {
      Object& object = e.CreateObject(name, root);
      object.SetPosition({0.0f, 0.0f, z});
      object.SetSize({2.0f, 2.0f});
      object.collider() = Collider{Collider::Shape::kCircle, layer};
      return object;
    };
    ball("far", 1.0f, 0);
    ball("near", -1.0f, 0);
    ball("later", -1.0f, 0);
    ball("other_layer", -5.0f, 3);
    Object& plain = e.CreateObject("no_collider", root);
    plain.SetPosition({0.0f, 0.0f, -9.0f});
  });
  engine->LoadNow("S");
  // Smaller z is nearer; among equal z the later object in the tree is in front.
  EXPECT_EQ(engine->HitTest(0.0f, 0.0f, 1u), &Find("/later"));
  EXPECT_EQ(engine->HitTest(0.0f, 0.0f), &Find("/other_layer"));
  Find("/later").Hide();
  EXPECT_EQ(engine->HitTest(0.0f, 0.0f, 1u), &Find("/near"));
  // A circle fills the width of the object's size.
  EXPECT_EQ(engine->HitTest(0.9f, 0.0f, 1u), &Find("/near"));
  EXPECT_EQ(engine->HitTest(0.9f, 0.9f, 1u), nullptr);
  // The overlay is hit before the screen.
  Object& card = engine->CreateObject("card", engine->overlay());
  card.SetSize({20.0f, 20.0f});
  card.SetPosition({0.0f, 0.0f, 50.0f});
  card.collider() = Collider{Collider::Shape::kBox, 0};
  EXPECT_EQ(engine->HitTest(0.0f, 0.0f), &card);
}

TEST_F(EngineTest, PressesReachEveryComponentOfTheObjectHit) {
  screens.Add("S", [this](Engine& e, Object& root) {
    Probe& one = ProbeOn(e, root, "one");
    one.object().collider() = Collider{};
    Probe& two = one.object().Add<Probe>();
    two.tag = "two";
  });
  engine->LoadNow("S");
  engine->Step(kFrame);
  Take();
  engine->QueuePressAt(0.1f, 0.1f);
  engine->QueuePressAt(5.0f, 5.0f);  // nothing there
  EXPECT_THAT(Take(), IsEmpty());    // delivered in the next frame's input step
  engine->Step(kFrame);
  EXPECT_THAT(Take(), ElementsAre("one.press", "two.press", "one.update", "two.update"));
}

TEST_F(EngineTest, ButtonsActOnReleaseInsideWhileShownAndEnabled) {
  int clicks = 0;
  screens.Add("S", [&clicks](Engine& e, Object& root) {
    Object& button = e.CreateObject("button", root);
    button.SetSize({2.0f, 1.0f});
    button.collider() = Collider{Collider::Shape::kBox, 0};
    button.button() = Button{};
    button.button()->bound.push_back([&clicks] { ++clicks; });
  });
  engine->LoadNow("S");
  Object& button = Find("/button");
  EXPECT_TRUE(engine->Click(button));
  EXPECT_EQ(clicks, 1);

  engine->QueuePointerDown(0.5f, 0.2f);
  engine->Step(kFrame);
  EXPECT_TRUE(button.button()->held);
  engine->QueuePointerUp(0.6f, 0.3f);
  engine->Step(kFrame);
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(button.button()->held);

  engine->QueuePointerDown(0.5f, 0.2f);
  engine->QueuePointerUp(3.0f, 3.0f);  // released outside
  engine->Step(kFrame);
  EXPECT_EQ(clicks, 2);

  button.button()->enabled = false;
  EXPECT_FALSE(engine->Click(button));
  button.button()->enabled = true;
  button.Hide();
  EXPECT_FALSE(engine->Click(button));
  button.Show();

  // Removing all listeners takes those added at run time; the screen's own stay.
  button.button()->AddListener([&clicks] { clicks += 10; });
  engine->Click(button);
  EXPECT_EQ(clicks, 13);
  button.button()->RemoveAllListeners();
  engine->Click(button);
  EXPECT_EQ(clicks, 14);
}

TEST_F(EngineTest, KeysAndTouchesLastOneFrame) {
  std::vector<std::string> seen;
  screens.Add("S", [this, &seen](Engine& e, Object& root) {
    ProbeOn(e, root, "p").on_update = [&seen](Probe& p) {
      std::string frame = p.Eng().KeyDown('D') ? "D" : "-";
      frame += std::to_string(p.Eng().touches().size());
      seen.push_back(frame);
    };
  });
  engine->LoadNow("S");
  engine->Step(kFrame);
  engine->QueueKey('D');
  engine->QueueTouches(
      {Touch{TouchPhase::kBegan, 1.0f, 1.0f, 0}, Touch{TouchPhase::kMoved, 2.0f, 2.0f, 1}});
  engine->Step(kFrame);
  engine->Step(kFrame);
  EXPECT_THAT(seen, ElementsAre("-0", "D2", "-0"));
}

TEST_F(EngineTest, DelayedContinuationsWaitInRealTimeAndDieWithTheirComponent) {
  std::vector<std::uint64_t> resumed;
  screens.Add("S", [this, &resumed](Engine& e, Object& root) {
    Probe& keeper = ProbeOn(e, root, "keeper");
    keeper.on_start = [&resumed](Probe& p) {
      p.Later(0.8f, [&p, &resumed] { resumed.push_back(p.Eng().frame_count()); });
      p.Later(0.0f, [&p, &resumed] { resumed.push_back(p.Eng().frame_count()); });
    };
    Probe& doomed = ProbeOn(e, root, "doomed");
    doomed.on_start = [&resumed](Probe& p) {
      p.Later(0.1f, [&resumed] { resumed.push_back(0); });
      p.Eng().Destroy(p.object());
    };
  });
  engine->LoadNow("S");
  for (int i = 0; i < 60; ++i) engine->Step(1.0f / 60.0f);
  // Started in frame 1: the 0-second wait resumes in the next frame, the 0.8 s one in the
  // first frame after 0.8 s of real time (48 frames of 1/60 s); the destroyed one never.
  EXPECT_THAT(resumed, ElementsAre(2u, 49u));
}

TEST_F(EngineTest, FieldsAreBoundAndFoundByName) {
  screens.Add("S", [this](Engine& e, Object& root) { ProbeOn(e, root, "p"); });
  engine->LoadNow("S");
  Probe& probe = *Find("/p").Get<Probe>();
  Object& other = engine->CreateObject("other", engine->root());
  EXPECT_TRUE(probe.Bind("target", &other));
  EXPECT_EQ(probe.target, &other);
  EXPECT_TRUE(probe.Bind("others", std::vector<Object*>{&other, &other}));
  EXPECT_EQ(probe.others.size(), 2u);
  EXPECT_FALSE(probe.Bind("count", &other));  // not an object field
  EXPECT_FALSE(probe.Bind("missing", &other));
}

TEST_F(EngineTest, MessagesGoToOperationsOfTheirName) {
  std::vector<std::string> sent;
  screens.Add("S", [this](Engine& e, Object& root) { ProbeOn(e, root, "p"); });
  engine->LoadNow("S");
  engine->SetMessageObserver(
      [&sent](const SentMessage& m) { sent.push_back(m.name + " " + m.path); });
  Take();
  engine->SendMessage(Find("/p"), "Poke", {1.0f, 2.0f, 0.0f});
  engine->SendMessage(Find("/p"), "NoSuchHandler", {});
  EXPECT_THAT(Take(), ElementsAre("p.poke"));
  EXPECT_THAT(sent, ElementsAre("Poke /p", "NoSuchHandler /p"));
}

TEST_F(EngineTest, ATouchMessageBringsItsPointToOperationsThatTakeOne) {
  screens.Add("S", [](Engine& e, Object& root) {
    Object& ball = e.CreateObject("ball", root);
    ball.Add<Listening>();
    ball.Add<Listening>();
  });
  engine->LoadNow("S");
  Object& ball = Find("/ball");
  engine->SendMessage(ball, "OnTouchDown", {1.5f, -2.0f, 0.25f});
  engine->SendMessage(ball, "OnTouchUp", {1.5f, -2.0f, 0.25f});
  // An operation of the name that takes neither a point nor nothing is no receiver.
  engine->SendMessage(ball, "OnTouchStay", {1.5f, -2.0f, 0.25f});
  for (const auto& component : ball.components()) {
    EXPECT_THAT(static_cast<Listening&>(*component).heard,
                ElementsAre("down 1.500000 -2.000000 0.250000", "up"));
  }
}

// A component that counts how often it is asked for its declaration.
class Declaring : public Behaviour<Declaring> {
 public:
  static constexpr const char* kClassName = "Declaring";
  void Declare(Fields& fields) override {
    ++declared;
    fields.Op("Poke", [this] { ++poked; });
  }
  int declared = 0;
  int poked = 0;
};

TEST_F(EngineTest, AComponentDeclaresItsFieldsOnceAndACopyItsOwn) {
  screens.Add("S", [](Engine& e, Object& root) {
    Object& tile = e.CreateObject("tile", root);
    Declaring& declaring = tile.Add<Declaring>();
    Object& button = e.CreateObject("button", tile);
    button.button() = Button{};
    button.button()->bound.push_back(Listener::Operation(declaring, "Poke", {}));
  });
  engine->LoadNow("S");
  Object& tile = Find("/tile");
  Declaring& declaring = *tile.Get<Declaring>();
  for (int i = 0; i < 3; ++i) {
    engine->SendMessage(tile, "Poke", {});
    ASSERT_TRUE(engine->Click(*tile.Child("button")));
  }
  EXPECT_EQ(declaring.poked, 6);
  EXPECT_EQ(declaring.declared, 1);

  Object& copy = engine->Instantiate(tile, {});
  Declaring& copied = *copy.Get<Declaring>();
  copied.poked = 0;
  engine->SendMessage(copy, "Poke", {});
  ASSERT_TRUE(engine->Click(*copy.Child("button")));
  EXPECT_EQ(copied.poked, 2);
  EXPECT_EQ(declaring.poked, 6);
  EXPECT_EQ(copied.declared, 2);  // its own declaration, once, after the one it was copied with
  EXPECT_EQ(declaring.declared, 1);
}

TEST(ComponentClasses, OnlyThoseWithAnUpdateRunPerFrame) {
  EXPECT_TRUE(kHasUpdate<Probe>);
  EXPECT_FALSE(kHasUpdate<Quiet>);
}

namespace {

// Two component classes built on one shared base, and one of its own.
class SharedBase : public Component {
 public:
  int built_on = 0;
};
class OnTheBase : public Behaviour<OnTheBase, SharedBase> {
 public:
  static constexpr const char* kClassName = "OnTheBase";
};
class AlsoOnTheBase : public Behaviour<AlsoOnTheBase, SharedBase> {
 public:
  static constexpr const char* kClassName = "AlsoOnTheBase";
};
class Alone : public Behaviour<Alone> {
 public:
  static constexpr const char* kClassName = "Alone";
};

}  // namespace

TEST_F(EngineTest, AComponentIsFoundByItsClassOrTheBaseItIsBuiltOnAndCopiesAreToo) {
  screens.Add("S", [](Engine& e, Object& root) {
    Object& thing = e.CreateObject("thing", root);
    thing.Add<Alone>();
    thing.Add<AlsoOnTheBase>().built_on = 2;
    thing.Add<OnTheBase>().built_on = 1;
  });
  ASSERT_TRUE(engine->LoadNow("S"));
  for (Object* object : {&Find("/thing"), &engine->Instantiate(Find("/thing"), {})}) {
    ASSERT_NE(object->Get<OnTheBase>(), nullptr);
    EXPECT_EQ(object->Get<OnTheBase>()->built_on, 1);
    EXPECT_EQ(object->Get<AlsoOnTheBase>()->built_on, 2);
    EXPECT_EQ(object->Get<SharedBase>()->built_on, 2) << "the first built on the base";
    EXPECT_EQ(static_cast<Component*>(object->Get<Alone>()), object->components()[0].get());
    EXPECT_EQ(object->Get<Probe>(), nullptr);
  }
  EXPECT_EQ(Find("/thing").Get<Alone>()->object().name(), "thing");
}
