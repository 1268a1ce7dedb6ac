// The drawing order and what a hit test reads of each object are kept between hit tests: every
// change (a place, a size, a collider, a new z, a new object, a copy, a destruction, showing or
// hiding, a new screen) is seen by the next hit test and the next drawing order, as if they
// were made afresh.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/test_world.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Every ball is centred on the origin unless a case moves it, so the balls overlap there and z
// alone decides which is hit: the smaller z is in front.
Object& Ball(Engine& engine, Object& parent, const char* name, float z) {
  Object& ball = engine.CreateObject(name, parent);
  ball.SetPosition({0.0f, 0.0f, z});
  ball.SetSize({2.0f, 2.0f});
  ball.collider() = Collider{Collider::Shape::kCircle, 0};
  return ball;
}

std::vector<std::string> Names(const std::vector<const Object*>& order) {
  std::vector<std::string> names;
  for (const Object* object : order) names.push_back(object->name());
  return names;
}

struct Change {
  const char* what;
  std::function<void(Engine&)> change;
  const char* hit;  // the name of the object hit at the origin afterwards, or "" for none
  std::vector<std::string> drawn;
};

TEST(HitOrder, EveryChangeReachesTheNextHitTestAndDrawingOrder) {
  // The changes hold this by reference and look objects up by path when they run, since each case
  // builds a world of its own.
  const auto find = [](Engine& engine, const char* path) { return engine.FindPath(path); };
  const std::vector<Change> changes = {
      {"nothing", [](Engine&) {}, "front", {"back", "group", "front"}},
      {"the back ball comes forward",
       [&](Engine& e) {
         // -5 is less than the front ball's 0, so this ball is now drawn last and hit first.
         find(e, "/back")->SetPosition({0.0f, 0.0f, -5.0f});
       },
       "back",
       {"group", "front", "back"}},
      {"the front ball moved aside in x and y, its z kept",
       [&](Engine& e) {
         find(e, "/front")->SetPosition({3.0f, 3.0f, 0.0f});
       },
       "back",
       {"back", "group", "front"}},
      {"the front ball shrunk away from the point",
       [&](Engine& e) {
         // Both steps are needed: at x 0.5 a ball 2 wide still covers the origin, while one 0.5
         // wide spans only 0.25 to 0.75.
         find(e, "/front")->SetPosition({0.5f, 0.0f, 0.0f});
         find(e, "/front")->SetSize({0.5f, 0.5f});
       },
       "back",
       {"back", "group", "front"}},
      {"the front ball's collider taken away",
       [&](Engine& e) { find(e, "/front")->collider().reset(); },
       "back",
       {"back", "group", "front"}},
      {"a collider given to the group",
       [&](Engine& e) {
         // The group's z of 1 lies behind the front ball's 0, so neither the hit nor the order may
         // change.
         find(e, "/group")->collider() = Collider{Collider::Shape::kBox, 0};
       },
       "front",
       {"back", "group", "front"}},
      {"the front ball's collider moved to another layer",
       [&](Engine& e) { find(e, "/front")->collider()->layer = 40; },
       "back",
       {"back", "group", "front"}},
      {"a new ball in front",
       [](Engine& e) { Ball(e, e.root(), "new", -1.0f); },
       "new",
       {"back", "group", "front", "new"}},
      {"the front ball hidden",
       [&](Engine& e) { find(e, "/front")->Hide(); },
       "back",
       {"back", "group"}},
      {"a hidden child shown and brought forward, its group hidden and shown meanwhile",
       [&](Engine& e) {
         find(e, "/group")->Hide();
         find(e, "/group/child")->Show();
         // This hit test falls while the child is shown but its group is still hidden, so showing
         // the group afterwards must bring the child in.
         e.HitTest(0.0f, 0.0f);
         find(e, "/group")->Show();
         find(e, "/group/child")->SetPosition({0.0f, 0.0f, -2.0f});
       },
       "child",
       {"back", "group", "front", "child"}},
      {"the front ball destroyed",
       [&](Engine& e) {
         // The order is checked only after a full step has followed the destruction.
         e.Destroy(*find(e, "/front"));
         e.Step(kFrame);
       },
       "back",
       {"back", "group"}},
      {"a copy of the back ball",
       [&](Engine& e) {
         // The copy shares its original's name, but the original at z 2 lies behind the front
         // ball, so a hit named "back" can only be the copy at -3.
         e.Instantiate(*find(e, "/back"), {0.0f, 0.0f, -3.0f});
       },
       "back",
       {"back", "group", "front", "back"}},
      {"a new screen", [](Engine& e) { e.LoadNow("Other"); }, "", {"lone"}},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    TestWorld world;
    world.screens.Add("S", [](Engine& e, Object& root) {
      Ball(e, root, "back", 2.0f);
      Object& group = e.CreateObject("group", root);
      group.SetPosition({0.0f, 0.0f, 1.0f});
      // Hidden from the start, the child is missing from the drawing order of every case that
      // doesn't show it.
      Ball(e, group, "child", 1.0f).Hide();
      Ball(e, root, "front", 0.0f);
    });
    world.screens.Add("Other", [](Engine& e, Object& root) {
      e.CreateObject("lone", root).SetPosition({5.0f, 5.0f, 0.0f});
    });
    Engine& engine = *world.engine;
    ASSERT_TRUE(engine.LoadNow("S"));
    ASSERT_NE(engine.HitTest(0.0f, 0.0f), nullptr);  // the order is made here, then kept
    change.change(engine);
    const Object* hit = engine.HitTest(0.0f, 0.0f);
    EXPECT_EQ(hit ? hit->name() : "", change.hit);
    EXPECT_EQ(Names(engine.DrawOrder()), change.drawn);
  }
}

}  // namespace
