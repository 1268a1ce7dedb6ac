// A screen of another shape than the field: what the view places (covers, corner buttons and
// what they hold) follows the view at once and whenever it changes, and is pressed beyond the
// field's edges; what the game places keeps its place and is pressed only on the field.

#include "engine/view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_world.h"

namespace {

constexpr float kNear = 1e-4f;

// A wide phone with a notch on the left, the field's own shape, a square-ish tablet, a tall
// one.
View Wide() { return {{10.82f, 5.0f}, {1.2f, 0.0f, 0.0f, 0.5f}}; }
View Tablet() { return {{kFieldHalfWidth, 6.67f}, {}}; }
View Ultra() { return {{11.67f, 5.0f}, {0.3f, 0.2f, 0.4f, 0.1f}}; }

struct Scene {
  TestWorld world;
  Object* back = nullptr;  // bottom left, with a label of its own under it
  Object* label = nullptr;
  Object* gear = nullptr;  // top right
  Object* cover = nullptr;
  Object* ball = nullptr;     // the game's
  Object* resting = nullptr;  // the game's, below the field

  Scene() {
    world.screens.Add("S", [this](Engine& engine, Object& root) {
      const auto make = [&](const char* name, Object& parent, Vec3 at, Point2 size) -> Object& {
        Object& object = engine.CreateObject(name, parent);
        object.SetPosition(at);
        object.SetSize(size);
        object.collider() = Collider{Collider::Shape::kBox, 0};
        return object;
      };
      cover = &make("Cover", root, {0.0f, 0.0f, 50.0f}, {1.0f, 1.0f});
      ball = &make("Ball", root, {6.0f, 4.5f, 0.0f}, {2.0f, 2.0f});
      resting = &make("Resting", root, {0.0f, -7.0f, 0.0f}, {1.3f, 1.3f});
      back = &make("Back", root, {-7.2f, -4.3f, -1.0f}, {2.6f, 1.13f});
      label = &make("Label", *back, {-7.2f, -4.3f, -1.0f}, {1.0f, 0.4f});
      gear = &make("Gear", root, {7.6f, 4.2f, -1.0f}, {1.13f, 1.13f});
      back->SetAnchor(Anchor::kBottomLeft);
      gear->SetAnchor(Anchor::kTopRight);
      cover->SetAnchor(Anchor::kCover);
    });
    world.engine->LoadNow("S");
  }
  Engine& engine() { return *world.engine; }
};

Point2 Place(const Object& object) { return {object.position().x, object.position().y}; }

TEST(View, TheFieldsOwnViewLeavesEveryPlaceAsWritten) {
  Scene scene;
  EXPECT_EQ(scene.engine().view(), View{});
  EXPECT_EQ(Place(*scene.back), (Point2{-7.2f, -4.3f}));
  EXPECT_EQ(Place(*scene.gear), (Point2{7.6f, 4.2f}));
  EXPECT_NEAR(scene.cover->size().x, 17.8f, kNear);
  EXPECT_NEAR(scene.cover->size().y, 10.0f, kNear);
}

TEST(View, CornersKeepTheirDistanceFromTheSafeAreasCornerAndCoversTheWholeScreen) {
  struct Case {
    const char* what;
    View view;
  };
  const Case cases[] = {{"a wide phone with a notch", Wide()},
                        {"a tablet", Tablet()},
                        {"an ultra-wide screen", Ultra()},
                        {"back to the field", View{}}};
  Scene scene;
  // As far from its corner as it is from the field's.
  const Point2 back_from = {-7.2f + kFieldHalfWidth, -4.3f + kFieldHalfHeight};
  const Point2 gear_from = {7.6f - kFieldHalfWidth, 4.2f - kFieldHalfHeight};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scene.engine().SetView(c.view);
    const Point2 bottom_left = AnchorPoint(Anchor::kBottomLeft, c.view);
    const Point2 top_right = AnchorPoint(Anchor::kTopRight, c.view);
    EXPECT_NEAR(bottom_left.x, -c.view.half_size.x + c.view.safe.left, kNear);
    EXPECT_NEAR(top_right.y, c.view.half_size.y - c.view.safe.top, kNear);
    EXPECT_NEAR(scene.back->position().x, bottom_left.x + back_from.x, kNear);
    EXPECT_NEAR(scene.back->position().y, bottom_left.y + back_from.y, kNear);
    EXPECT_NEAR(scene.gear->position().x, top_right.x + gear_from.x, kNear);
    EXPECT_NEAR(scene.gear->position().y, top_right.y + gear_from.y, kNear);
    // What it holds moves with it.
    EXPECT_EQ(Place(*scene.label), Place(*scene.back));
    // The depth stays: the drawing order is the same.
    EXPECT_EQ(scene.back->position().z, -1.0f);
    EXPECT_GE(scene.cover->size().x, 2.0f * c.view.half_size.x);
    EXPECT_GE(scene.cover->size().y, 2.0f * c.view.half_size.y);
    EXPECT_LT(scene.cover->size().x, 2.0f * c.view.half_size.x + 0.1f + kNear);
    EXPECT_EQ(Place(*scene.cover), (Point2{0.0f, 0.0f}));
    // What the game places stays where it put it.
    EXPECT_EQ(Place(*scene.ball), (Point2{6.0f, 4.5f}));
    EXPECT_EQ(scene.ball->size(), (Point2{2.0f, 2.0f}));
    EXPECT_EQ(Place(*scene.resting), (Point2{0.0f, -7.0f}));
  }
}

TEST(View, WhatIsMadeOrAnchoredUnderAViewStartsInItsPlaces) {
  Scene scene;
  scene.engine().SetView(Ultra());
  // A screen loaded under the view, and an object anchored afterwards.
  scene.engine().LoadNow("S");
  Object& back = *scene.engine().FindPath("/Back");
  const Point2 corner = AnchorPoint(Anchor::kBottomLeft, Ultra());
  EXPECT_NEAR(back.position().x, corner.x - 7.2f + kFieldHalfWidth, kNear);
  Object& late = scene.engine().CreateObject("Late", scene.engine().root());
  late.SetPosition({-8.05f, 4.3f, 0.0f});
  late.SetAnchor(Anchor::kTopLeft);
  const Point2 top_left = AnchorPoint(Anchor::kTopLeft, Ultra());
  EXPECT_NEAR(late.position().x, top_left.x - 8.05f + kFieldHalfWidth, kNear);
  EXPECT_NEAR(late.position().y, top_left.y + 4.3f - kFieldHalfHeight, kNear);
  // A copy keeps its anchor, and follows the next view.
  Object& copy = scene.engine().Instantiate(late, late.position());
  EXPECT_EQ(copy.anchor(), Anchor::kTopLeft);
  scene.engine().SetView(View{});
  EXPECT_NEAR(copy.position().x, -8.05f, kNear);
  EXPECT_NEAR(late.position().y, 4.3f, kNear);
}

TEST(View, AnObjectAnchoredAgainKeepsToItsNewCornerOnly) {
  Scene scene;
  scene.engine().SetView(Wide());
  Object& button = scene.engine().CreateObject("Button", scene.engine().root());
  button.SetPosition({-8.05f, 4.3f, 0.0f});
  button.SetAnchor(Anchor::kTopLeft);
  button.SetAnchor(Anchor::kBottomRight);
  const Point2 bottom_right = AnchorPoint(Anchor::kBottomRight, Wide());
  EXPECT_NEAR(button.position().x, bottom_right.x - 8.05f - kFieldHalfWidth, kNear);
  EXPECT_NEAR(button.position().y, bottom_right.y + 4.3f + kFieldHalfHeight, kNear);
  // Back to the field: where it was written.
  button.SetAnchor(Anchor::kField);
  EXPECT_NEAR(button.position().x, -8.05f, kNear);
  EXPECT_NEAR(button.position().y, 4.3f, kNear);
}

TEST(View, BeyondTheFieldOnlyWhatTheViewPlacesIsPressed) {
  Scene scene;
  Engine& engine = scene.engine();
  engine.SetView(Tablet());
  struct Press {
    const char* what;
    Point2 at;
    const char* hit;  // "" for nothing
  };
  const Point2 back = Place(*scene.back);
  const Point2 gear = Place(*scene.gear);
  const Press presses[] = {
      {"the way back, moved below the field", back, "Label"},
      {"the gear, moved above the field", gear, "Gear"},
      {"the resting ball's top, beyond the field: the cover under it", {0.0f, -6.5f}, "Cover"},
      {"the ball's part on the field", {6.0f, 4.9f}, "Ball"},
      {"the ball's part beyond the field", {6.0f, 5.2f}, "Cover"},
  };
  ASSERT_LT(back.y, -kFieldHalfHeight);
  ASSERT_GT(gear.y, kFieldHalfHeight);
  for (const Press& press : presses) {
    SCOPED_TRACE(press.what);
    const Object* hit = engine.HitTest(press.at.x, press.at.y);
    EXPECT_EQ(hit ? hit->name() : std::string(), press.hit);
  }
  EXPECT_TRUE(scene.label->beyond_field()) << "held by what the view places";
  EXPECT_FALSE(scene.ball->beyond_field());
}

// A phone held upright, 390 x 844 CSS pixels with a notch above and a bar below: the field
// turned, the screen 10 units wide.
View Upright() {
  View view;
  view.half_size = {5.0f, 422.0f / 39.0f};
  view.safe = {0.0f, 47.0f / 39.0f, 0.0f, 34.0f / 39.0f};
  view.turned = true;
  return view;
}

TEST(View, TheTurnMapsTheWorldOntoTheScreenAndBack) {
  const View view = Upright();
  // The world's x runs down the screen, its y to the right.
  EXPECT_EQ(ToScreen(view, {1.0f, 0.0f}), (Point2{0.0f, -1.0f}));
  EXPECT_EQ(ToScreen(view, {0.0f, 1.0f}), (Point2{1.0f, 0.0f}));
  EXPECT_EQ(ToWorld(view, ToScreen(view, {-3.0f, 2.5f})), (Point2{-3.0f, 2.5f}));
  EXPECT_EQ(OnScreen(view, {2.6f, 1.13f}), (Point2{1.13f, 2.6f}));
  EXPECT_EQ(ToScreen(View{}, {-3.0f, 2.5f}), (Point2{-3.0f, 2.5f}));
  const ScreenRect field = FieldOnScreen(view);
  EXPECT_NEAR(field.width(), 10.0f, kNear);
  EXPECT_NEAR(field.height(), 2.0f * kFieldHalfWidth, kNear);
  const ScreenRect safe = SafeArea(view);
  EXPECT_NEAR(safe.top, view.half_size.y - 47.0f / 39.0f, kNear);
  EXPECT_EQ(AnchorPoint(Anchor::kTopLeft, view), (Point2{safe.left, safe.top}));
}

// Turned, the corner buttons stand in the safe area's corners upright, as far from them as on
// the field's own screen, and what they hold with them; the covers take the whole screen; what
// the game places keeps its place in the world, and is pressed there; turned back, everything
// is where it was written.
TEST(View, UprightTheCornersStayUprightInTheSafeAreasCorners) {
  Scene scene;
  Engine& engine = scene.engine();
  engine.SetView(Upright());
  const View view = Upright();
  const auto seen = [&view](const Object& object) {
    const Vec3 at = object.position();
    return BoxOnScreen(view, {at.x, at.y}, object.size());
  };
  const ScreenRect safe = SafeArea(view);
  const ScreenRect back = seen(*scene.back);
  EXPECT_NEAR(back.left - safe.left, -7.2f - 1.3f + kFieldHalfWidth, kNear);
  EXPECT_NEAR(back.bottom - safe.bottom, -4.3f - 0.565f + kFieldHalfHeight, kNear);
  EXPECT_NEAR(back.width(), 2.6f, kNear) << "upright: as wide as it was written";
  EXPECT_NEAR(back.height(), 1.13f, kNear);
  const ScreenRect gear = seen(*scene.gear);
  EXPECT_NEAR(safe.right - gear.right, kFieldHalfWidth - 7.6f - 0.565f, kNear);
  EXPECT_NEAR(safe.top - gear.top, kFieldHalfHeight - 4.2f - 0.565f, kNear);
  EXPECT_EQ(seen(*scene.label).centre(), back.centre()) << "what it holds goes with it";
  const Point2 cover = OnScreen(view, scene.cover->size());
  EXPECT_GE(cover.x, 10.0f);
  EXPECT_GE(cover.y, 2.0f * view.half_size.y);
  EXPECT_EQ(Place(*scene.ball), (Point2{6.0f, 4.5f}));
  EXPECT_EQ(scene.ball->size(), (Point2{2.0f, 2.0f}));
  // Pressed where it is drawn: the world point under the button's middle on the screen.
  const Point2 middle = ToWorld(view, back.centre());
  EXPECT_EQ(engine.HitTest(middle.x, middle.y), scene.label);
  engine.SetView(View{});
  EXPECT_NEAR(scene.back->position().x, -7.2f, kNear);
  EXPECT_NEAR(scene.back->position().y, -4.3f, kNear);
  EXPECT_NEAR(scene.back->size().x, 2.6f, kNear);
  EXPECT_NEAR(scene.back->size().y, 1.13f, kNear);
}

TEST(View, OnFieldHoldsTheFieldsEdgesAndNothingBeyond) {
  EXPECT_TRUE(OnField(kFieldHalfWidth, -kFieldHalfHeight));
  EXPECT_TRUE(OnField(0.0f, 0.0f));
  EXPECT_FALSE(OnField(kFieldHalfWidth + 0.01f, 0.0f));
  EXPECT_FALSE(OnField(0.0f, -kFieldHalfHeight - 0.01f));
}

}  // namespace
