#include "draw/focus_ring.h"

#include <gtest/gtest.h>

#include <cmath>

#include "draw/display_list_builder.h"
#include "draw/looks.h"
#include "tests/support/test_world.h"

namespace {

// The ring lies wholly outside the button, with the gap between, dark inside light, and
// follows the button's shape: its rounded corners at each line's own distance, square ones
// square, a round button round.
TEST(FocusRing, FollowsTheButtonsShapeOutsideIt) {
  TestWorld world;
  Object& button = world.engine->CreateObject("Play", world.engine->root());
  button.SetPosition({1.0f, 1.0f, 0.0f});
  button.SetSize({2.0f, 1.0f});
  button.sprite() = Sprite{SpriteShape::kRoundedRect, {}};
  const Viewport viewport(1280, 720);  // 72 pixels a unit, the origin at (640, 360)
  // The button's box: its middle at (712, 288), 144 by 72 pixels.
  const PixelRect box{640.0f, 252.0f, 144.0f, 72.0f};
  const float button_corner = RoundedCorner(box.w, box.h, viewport);
  ASSERT_GT(button_corner, 0.0f);
  // The ring stands on whole pixels: the gap may lose a fraction of a pixel, never all of it.
  const float gap = std::floor(72.0f * kFocusGap) - 1.0f;

  struct Case {
    SpriteShape shape;
    bool rounded;
  };
  for (const Case c : {Case{SpriteShape::kRoundedRect, true}, Case{SpriteShape::kRect, false}}) {
    button.sprite()->shape = c.shape;
    DisplayList list;
    AddFocusRing(button, viewport, &list);
    ASSERT_EQ(list.items.size(), 2u);
    float outside = 0.0f;  // where the previous line ended, out from the box
    for (std::size_t i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      const auto& line = std::get<RoundedRing>(list.items[i]);
      EXPECT_EQ(line.colour, FinalColour(i == 0 ? kFocusEdgeColour : kFocusRingColour));
      // How far the line's inner edge stands out from the box, on every side alike.
      const float from = box.x - (line.rect.x + line.width * 0.5f);
      EXPECT_NEAR(box.y - (line.rect.y + line.width * 0.5f), from, 1.0f);
      EXPECT_NEAR(line.rect.x + line.rect.w - line.width * 0.5f - (box.x + box.w), from, 1.0f);
      EXPECT_GE(from, i == 0 ? gap : outside - 0.01f);
      outside = from + line.width;
      // The corners round as the button's, grown by the distance to the line's middle.
      const float middle = from + line.width * 0.5f;
      EXPECT_NEAR(line.corner_radius, c.rounded ? button_corner + middle : 0.0f, 1.0f);
    }
  }

  // A round button gets round rings, outside its circle.
  button.sprite()->shape = SpriteShape::kCircle;
  DisplayList list;
  AddFocusRing(button, viewport, &list);
  ASSERT_EQ(list.items.size(), 2u);
  const auto& ring = std::get<Ring>(list.items[1]);
  EXPECT_GT(ring.radius - ring.width * 0.5f, 72.0f);
  EXPECT_EQ(ring.colour, FinalColour(kFocusRingColour));
}

}  // namespace
