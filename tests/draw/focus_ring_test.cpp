#include "draw/focus_ring.h"

#include <gtest/gtest.h>

#include <cmath>

#include "draw/looks.h"
#include "tests/support/test_world.h"

namespace {

// The ring lies wholly outside the button, with the gap between, light outside dark.
TEST(FocusRing, AroundTheButtonOutsideItsBox) {
  TestWorld world;
  Object& button = world.engine->CreateObject("Play", world.engine->root());
  button.SetPosition({1.0f, 1.0f, 0.0f});
  button.SetSize({2.0f, 1.0f});
  button.sprite() = Sprite{SpriteShape::kRoundedRect, {}};
  const Viewport viewport(1280, 720);  // 72 pixels a unit, the origin at (640, 360)
  DisplayList list;
  AddFocusRing(button, viewport, &list);
  ASSERT_EQ(list.items.size(), 8u);  // two frames of four bars
  // The button's box: its middle at (712, 288), 144 by 72 pixels.
  const PixelRect box{640.0f, 252.0f, 144.0f, 72.0f};
  // The ring stands on whole pixels: the gap may lose a fraction of a pixel, never all of it.
  const float gap = std::floor(72.0f * kFocusGap) - 1.0f;
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const auto& bar = std::get<FilledRect>(list.items[i]);
    EXPECT_EQ(bar.colour, FinalColour(i < 4 ? kFocusEdgeColour : kFocusRingColour)) << i;
    // Every bar lies outside the box grown by the gap.
    const bool outside =
        bar.rect.x + bar.rect.w <= box.x - gap || bar.rect.x >= box.x + box.w + gap ||
        bar.rect.y + bar.rect.h <= box.y - gap || bar.rect.y >= box.y + box.h + gap;
    EXPECT_TRUE(outside) << "bar " << i << " covers the button";
  }
  // The outer frame goes all round: its top bar spans the box, the gap and both frames.
  const auto& top = std::get<FilledRect>(list.items[4]);
  EXPECT_LT(top.rect.x, box.x - gap);
  EXPECT_GT(top.rect.x + top.rect.w, box.x + box.w + gap);

  // A round button gets round rings, outside its circle.
  button.sprite()->shape = SpriteShape::kCircle;
  list.items.clear();
  AddFocusRing(button, viewport, &list);
  ASSERT_EQ(list.items.size(), 2u);
  const auto& ring = std::get<Ring>(list.items[1]);
  EXPECT_GT(ring.radius - ring.width * 0.5f, 72.0f);
  EXPECT_EQ(ring.colour, FinalColour(kFocusRingColour));
}

}  // namespace
