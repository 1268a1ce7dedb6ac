// Every screen, and the ad card above them, on every landscape shape from 4:3 to 21:9, a
// phone's notch included: the backgrounds, the panels' shades and the card's cover reach the
// screen's edges; the way back, the language, the settings and the quit buttons, the chooser's
// boosters and the statistics' progress keep to the screen's corners inside the safe area, and
// so do the buttons that a layout places; and everything else, every ball's range among it,
// stays exactly where the field puts it.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "sim/session.h"
#include "tests/support/object_tree.h"

namespace {

struct Shape {
  const char* what;
  View view;
};

// Half sizes in world units: the field's 10 units high (or 17.78 wide) fill the screen's
// height (or width).
const Shape kShapes[] = {
    {"4:3", {{kFieldHalfWidth, kFieldHalfWidth * 0.75f}, {}}},
    {"16:10", {{kFieldHalfWidth, kFieldHalfWidth * 0.625f}, {}}},
    {"844 x 390", {{5.0f * 844.0f / 390.0f, 5.0f}, {}}},
    {"844 x 390 with a notch on the left and a bar below",
     {{5.0f * 844.0f / 390.0f, 5.0f}, {47.0f / 39.0f, 0.0f, 0.0f, 21.0f / 39.0f}}},
    {"21:9", {{5.0f * 21.0f / 9.0f, 5.0f}, {}}},
};

// The buttons that keep to a corner, by name, wherever a screen has them.
const std::map<std::string, Anchor> kCornerButtons = {
    {"/Menu", Anchor::kTopLeft},         {"/Back", Anchor::kBottomLeft},
    {"/Language", Anchor::kTopLeft},     {"/Settings", Anchor::kTopRight},
    {"/Quit", Anchor::kTopRight},        {"/Boosters", Anchor::kBottomRight},
    {"/Progress", Anchor::kBottomRight},
};

struct Placed {
  Vec3 at;
  Point2 size;
};

std::vector<const Object*> Everything(const Engine& engine) {
  std::vector<const Object*> objects;
  CollectObjects(engine.root(), &objects);
  CollectObjects(engine.overlay(), &objects);
  return objects;
}

std::map<const Object*, Placed> Places(const std::vector<const Object*>& objects) {
  std::map<const Object*, Placed> places;
  for (const Object* object : objects) places[object] = {object->position(), object->size()};
  return places;
}

bool InsideSafeArea(const Object& object, const View& view) {
  constexpr float kHair = 1e-3f;
  const Vec3 at = object.position();
  const Point2 half{object.size().x * 0.5f, object.size().y * 0.5f};
  return at.x - half.x >= -view.half_size.x + view.safe.left - kHair &&
         at.x + half.x <= view.half_size.x - view.safe.right + kHair &&
         at.y + half.y <= view.half_size.y - view.safe.top + kHair &&
         at.y - half.y >= -view.half_size.y + view.safe.bottom - kHair;
}

TEST(ScreensEdgeToEdge, CoversReachTheEdgesCornersKeepToTheCornersTheRestStays) {
  std::ostringstream messages;
  Session session({}, messages);
  Engine& engine = session.game().engine();
  for (const std::string& name : engine.screens().Names()) {
    SCOPED_TRACE(name);
    engine.SetView(View{});
    ASSERT_TRUE(engine.LoadNow(name));
    const std::vector<const Object*> objects = Everything(engine);
    const std::map<const Object*, Placed> field = Places(objects);
    int covers = 0;
    for (const Object* object : objects) {
      if (object->anchor() == Anchor::kCover) ++covers;
      const auto corner = kCornerButtons.find(object->Path());
      if (object->button() && corner != kCornerButtons.end()) {
        EXPECT_EQ(object->anchor(), corner->second) << object->Path() << " keeps to its corner";
      }
    }
    EXPECT_GE(covers, 2) << "a backdrop and the ad card's cover at least";
    for (const Shape& shape : kShapes) {
      SCOPED_TRACE(shape.what);
      engine.SetView(shape.view);
      for (const Object* object : objects) {
        const Placed& before = field.at(object);
        const Placed now{object->position(), object->size()};
        switch (object->anchor()) {
          case Anchor::kCover:
            EXPECT_GE(now.size.x, 2.0f * shape.view.half_size.x) << object->Path();
            EXPECT_GE(now.size.y, 2.0f * shape.view.half_size.y) << object->Path();
            EXPECT_EQ(now.at.x, 0.0f) << object->Path();
            EXPECT_EQ(now.at.y, 0.0f) << object->Path();
            continue;
          case Anchor::kField:
            break;
          case Anchor::kLaidOut:
            // Laid out for the view (screens/layout.h): a button inside the safe area.
            if (object->shown() && object->button()) {
              EXPECT_TRUE(InsideSafeArea(*object, shape.view)) << object->Path();
            }
            continue;
          default:
            if (object->shown()) {
              EXPECT_TRUE(InsideSafeArea(*object, shape.view)) << object->Path();
            }
            continue;
        }
        if (object->beyond_field()) continue;  // held by a corner button: moves with it
        EXPECT_EQ(now.at.x, before.at.x) << object->Path() << " moved";
        EXPECT_EQ(now.at.y, before.at.y) << object->Path() << " moved";
        EXPECT_EQ(now.at.z, before.at.z) << object->Path() << " moved";
        EXPECT_EQ(now.size, before.size) << object->Path() << " changed its size";
      }
    }
    // And back: the field's own places, exactly.
    engine.SetView(View{});
    for (const Object* object : objects) {
      EXPECT_NEAR(object->position().x, field.at(object).at.x, 1e-4f) << object->Path();
      EXPECT_NEAR(object->position().y, field.at(object).at.y, 1e-4f) << object->Path();
    }
  }
}

}  // namespace
