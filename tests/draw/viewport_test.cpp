#include "draw/viewport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct LetterboxCase {
  int width;
  int height;
  PixelRect field;
};

TEST(Viewport, FitsTheFieldAndCentresIt) {
  const LetterboxCase cases[] = {
      {1280, 720, {0, 0, 1280, 720}},     // exactly 16:9
      {1920, 1200, {0, 60, 1920, 1080}},  // taller: bars above and below
      {1000, 500, {55, 0, 889, 500}},     // wider: bars left and right, whole pixels
      {2560, 1440, {0, 0, 2560, 1440}},   // a high-density output of the same window
      {390, 844, {0, 75, 390, 693}},      // a phone held upright: the field turned
      {768, 1024, {96, 0, 576, 1024}},    // a tablet held upright: bars left and right
  };
  for (const LetterboxCase& c : cases) {
    const Viewport viewport(c.width, c.height);
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_FLOAT_EQ(viewport.field().x, c.field.x);
    EXPECT_FLOAT_EQ(viewport.field().y, c.field.y);
    EXPECT_FLOAT_EQ(viewport.field().w, c.field.w);
    EXPECT_FLOAT_EQ(viewport.field().h, c.field.h);
    // The field's short side holds its 10 units.
    EXPECT_FLOAT_EQ(viewport.pixels_per_unit(), std::min(c.field.w, c.field.h) / 10.0f);
  }
}

TEST(Viewport, MapsTheCameraOntoTheFieldWithYUpwards) {
  const Viewport viewport(1920, 1200);  // field 1920 x 1080 from y = 60
  const PixelPoint top_left = viewport.ToPixels({-kFieldHalfWidth, kFieldHalfHeight});
  EXPECT_NEAR(top_left.x, 0.0f, 1e-3f);
  EXPECT_NEAR(top_left.y, 60.0f, 1e-3f);
  const PixelPoint bottom_right = viewport.ToPixels({kFieldHalfWidth, -kFieldHalfHeight});
  EXPECT_NEAR(bottom_right.x, 1920.0f, 1e-3f);
  EXPECT_NEAR(bottom_right.y, 1140.0f, 1e-3f);
  const PixelPoint ball = viewport.ToPixels({0.0f, 0.3f});
  EXPECT_FLOAT_EQ(ball.x, 960.0f);
  EXPECT_FLOAT_EQ(ball.y, 600.0f - 0.3f * 108.0f);

  // A press in the bars lies outside the camera's view; the way back is exact.
  const Point2 in_bar = viewport.ToWorld({10.0f, 20.0f});
  EXPECT_GT(in_bar.y, kFieldHalfHeight);
  const Point2 back = viewport.ToWorld(viewport.ToPixels({-3.25f, 1.5f}));
  EXPECT_NEAR(back.x, -3.25f, 1e-5f);
  EXPECT_NEAR(back.y, 1.5f, 1e-5f);
}

TEST(Viewport, GivesTheEngineTheWholeOutputAndItsSafeAreaInWorldUnits) {
  struct Case {
    const char* what;
    int width;
    int height;
    PixelInsets safe;
    View view;
  };
  const Case cases[] = {
      {"16:9: the field's own view, exactly", 1280, 720, {}, View{}},
      {"16:9 at a high density", 3840, 2160, {}, View{}},
      {"16:10: more above and below", 1920, 1200, {}, {{kFieldHalfWidth, 600.0f / 108.0f}, {}}},
      {"4:3", 1024, 768, {}, {{kFieldHalfWidth, 384.0f / 57.6f}, {}}},
      {"21:9", 2520, 1080, {}, {{1260.0f / 108.0f, kFieldHalfHeight}, {}}},
      // 844 x 390 CSS pixels at three pixels each, a notch of 47 on the left, a bar of 21
      // below: 117 pixels a world unit.
      {"a phone with a notch",
       2532,
       1170,
       {141.0f, 0.0f, 0.0f, 63.0f},
       {{1266.0f / 117.0f, kFieldHalfHeight}, {141.0f / 117.0f, 0.0f, 0.0f, 63.0f / 117.0f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const View view = Viewport(c.width, c.height).ToView(c.safe);
    EXPECT_NEAR(view.half_size.x, c.view.half_size.x, 1e-4f);
    EXPECT_NEAR(view.half_size.y, c.view.half_size.y, 1e-4f);
    EXPECT_NEAR(view.safe.left, c.view.safe.left, 1e-4f);
    EXPECT_NEAR(view.safe.bottom, c.view.safe.bottom, 1e-4f);
    EXPECT_EQ(view.safe.top, c.view.safe.top);
    if (c.view == View{}) {
      EXPECT_EQ(view, View{}) << "not a hair off the field's own";
    }
    // The view's edges are the output's.
    const Viewport viewport(c.width, c.height);
    EXPECT_NEAR(viewport.ToPixels({-view.half_size.x, view.half_size.y}).x, 0.0f, 0.51f);
    EXPECT_NEAR(viewport.ToPixels({view.half_size.x, -view.half_size.y}).y,
                static_cast<float>(c.height), 0.51f);
  }
}

// Taller than wide, the field is turned a quarter turn clockwise: the world's x runs down the
// output and its y to the right; a press lands where the point is drawn; a box's sides swap;
// the engine's view measures the output along its own sides.
TEST(Viewport, TurnsTheFieldOnAnOutputTallerThanWide) {
  const Viewport viewport(390, 844);  // the field 390 x 693 from y = 75, 39 pixels a unit
  EXPECT_TRUE(viewport.turned());
  EXPECT_FALSE(Viewport(844, 390).turned());
  EXPECT_FALSE(Viewport(500, 500).turned());
  const PixelPoint far_end = viewport.ToPixels({kFieldHalfWidth, 0.0f});
  EXPECT_NEAR(far_end.x, 195.0f, 1e-3f);
  EXPECT_NEAR(far_end.y, 75.0f + 693.0f, 0.5f);  // the field in whole pixels
  const PixelPoint top = viewport.ToPixels({0.0f, kFieldHalfHeight});
  EXPECT_NEAR(top.x, 390.0f, 1e-3f);
  EXPECT_NEAR(top.y, 421.5f, 1e-3f);
  for (const Point2 world : {Point2{-3.25f, 1.5f}, Point2{7.0f, -4.0f}}) {
    const Point2 back = viewport.ToWorld(viewport.ToPixels(world));
    EXPECT_NEAR(back.x, world.x, 1e-4f);
    EXPECT_NEAR(back.y, world.y, 1e-4f);
  }
  const PixelRect box = viewport.ToPixels({0.0f, 0.0f}, {2.6f, 1.13f});
  EXPECT_NEAR(box.w, 1.13f * 39.0f, 1e-3f);
  EXPECT_NEAR(box.h, 2.6f * 39.0f, 1e-3f);
  const View view = viewport.ToView({0.0f, 47.0f, 0.0f, 34.0f});
  EXPECT_TRUE(view.turned);
  EXPECT_NEAR(view.half_size.x, 5.0f, 1e-4f);
  EXPECT_NEAR(view.half_size.y, 422.0f / 39.0f, 1e-4f);
  EXPECT_NEAR(view.safe.top, 47.0f / 39.0f, 1e-4f);
  EXPECT_NEAR(view.safe.bottom, 34.0f / 39.0f, 1e-4f);
  // An output of the turned field's own shape gives the turned field's own view.
  const View own = Viewport(720, 1280).ToView();
  EXPECT_EQ(own.half_size.x, kFieldHalfHeight);
  EXPECT_EQ(own.half_size.y, kFieldHalfWidth);
}

TEST(Viewport, SurvivesAnEmptyOutput) {
  const Viewport viewport(0, 0);
  EXPECT_GT(viewport.pixels_per_unit(), 0.0f);
}

}  // namespace
