// A frame on an output of any shape: the covers and the corner buttons, which the view places,
// are drawn over the whole output and pressed where they are drawn; what the game places is
// clipped to the field; each effect is drawn under whatever is laid over its object.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/backdrop.h"
#include "draw/display_list_builder.h"
#include "draw/looks.h"
#include "tests/support/test_world.h"

namespace {

constexpr Colour kBackground{28.0f, 36.0f, 58.0f, 1.0f};
constexpr Colour kShade{10.0f, 14.0f, 24.0f, 0.72f};

Object& Make(Engine& engine, Object& parent, const char* name, Vec3 at, Point2 size,
             Colour colour) {
  Object& object = engine.CreateObject(name, parent);
  object.SetPosition(at);
  object.SetSize(size);
  object.sprite() = Sprite{SpriteShape::kRect, colour};
  return object;
}

TEST(EdgeToEdge, CoversAndCornersReachTheOutputsEdgesWhatTheGamePlacesStaysOnTheField) {
  struct Output {
    int width;
    int height;
  };
  // 4:3, 16:10, 16:9, 844 x 390 at three pixels each, 21:9.
  const Output outputs[] = {{1024, 768}, {1280, 800}, {1280, 720}, {2532, 1170}, {2520, 1080}};
  for (const Output& output : outputs) {
    SCOPED_TRACE(std::to_string(output.width) + "x" + std::to_string(output.height));
    TestWorld world;
    Engine& engine = *world.engine;
    const Viewport viewport(output.width, output.height);
    engine.SetView(viewport.ToView());
    Object& root = engine.root();
    Object& backdrop = Make(engine, root, "Backdrop", {0.0f, 0.0f, 100.0f}, {}, kBackground);
    backdrop.SetAnchor(Anchor::kCover);
    Make(engine, root, "Ball", {0.0f, 0.3f, 0.0f}, {3.0f, 3.0f}, {255.0f, 242.0f, 0.0f, 1.0f})
        .sprite()
        ->shape = SpriteShape::kCircle;
    Object& menu = Make(engine, root, "Menu", {-8.05f, 4.3f, 0.0f}, {1.6f, 1.13f},
                        {72.0f, 116.0f, 186.0f, 1.0f});
    menu.collider() = Collider{Collider::Shape::kBox, 5};
    Object& word = engine.CreateObject("Word", menu);
    word.SetPosition(menu.position());
    word.label() = Label{"В меню", 0.34f};
    menu.SetAnchor(Anchor::kTopLeft);

    DisplayList list;
    BuildDisplayList(engine.DrawOrder(), viewport, &list);
    ASSERT_EQ(list.items.size(), 4u);
    const FilledRect& cover = std::get<FilledRect>(list.items[0]);
    EXPECT_TRUE(Covers(cover.rect, list.output)) << "the backdrop reaches every edge";
    EXPECT_TRUE(DrawnBeyondField(list, 0));
    const Backdrop clear = BackdropOf(list);
    EXPECT_EQ(clear.colour, FinalColour(kBackground));
    EXPECT_EQ(clear.first, 1u);
    EXPECT_FALSE(DrawnBeyondField(list, 1)) << "the ball is clipped to the field";
    const FilledCircle& ball = std::get<FilledCircle>(list.items[1]);
    EXPECT_FLOAT_EQ(ball.radius, 1.5f * viewport.pixels_per_unit());
    EXPECT_TRUE(DrawnBeyondField(list, 2));
    EXPECT_TRUE(DrawnBeyondField(list, 3)) << "the button's word goes with it";
    // The corner button stands in the output's top left corner, as far in as it stands in the
    // field's, and a press where it is drawn reaches it.
    const PixelRect& button = std::get<FilledRect>(list.items[2]).rect;
    const float unit = viewport.pixels_per_unit();
    EXPECT_NEAR(button.x, (-8.05f - 0.8f + kFieldHalfWidth) * unit, 0.6f);
    EXPECT_NEAR(button.y, (kFieldHalfHeight - 4.3f - 0.565f) * unit, 0.6f);
    const Point2 middle =
        viewport.ToWorld({button.x + button.w * 0.5f, button.y + button.h * 0.5f});
    EXPECT_EQ(engine.HitTest(middle.x, middle.y), &menu);
    // The runs, in order: the backdrop, the ball clipped, the button.
    std::vector<std::string> runs;
    ForEachClipRun(list, 0, [&](std::size_t first, std::size_t end, bool clipped) {
      runs.push_back(std::to_string(first) + "-" + std::to_string(end) + (clipped ? " on" : ""));
    });
    EXPECT_EQ(runs, (std::vector<std::string>{"0-1", "1-2 on", "2-4"}));
  }
}

TEST(EdgeToEdge, AnEffectIsDrawnUnderWhateverIsLaidOverItsObject) {
  TestWorld world;
  Engine& engine = *world.engine;
  Object& root = engine.root();
  Make(engine, root, "Backdrop", {0.0f, 0.0f, 100.0f}, {}, kBackground).SetAnchor(Anchor::kCover);
  Make(engine, root, "Ball", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f}, {255.0f, 0.0f, 0.0f, 1.0f});
  Object& panel =
      Make(engine, root, "Panel", {0.0f, 0.0f, -1.0f}, {10.0f, 7.0f}, {44.0f, 56.0f, 88.0f, 1.0f});
  Make(engine, panel, "Shade", {0.0f, 0.0f, -0.5f}, {}, kShade).SetAnchor(Anchor::kCover);
  Make(engine, panel, "Row", {0.0f, 1.0f, -1.0f}, {8.0f, 0.5f}, {60.0f, 70.0f, 100.0f, 1.0f});
  Make(engine, engine.overlay(), "AdCover", {0.0f, 0.0f, 0.0f}, {}, {8.0f, 10.0f, 16.0f, 0.94f})
      .SetAnchor(Anchor::kCover);
  Make(engine, engine.overlay(), "AdCard", {0.0f, 0.0f, -1.0f}, {10.0f, 6.4f},
       {238.0f, 241.0f, 247.0f, 1.0f});

  // Each effect a colour of its own, told at its object's depth.
  const auto effect = [](float red, float z, bool overlay) {
    EffectView view;
    view.shape = EffectView::Shape::kDisc;
    view.radius = 0.5f;
    view.colour = {red, 0.0f, 200.0f, 1.0f};
    view.z = z;
    view.overlay = overlay;
    return view;
  };
  const std::vector<EffectView> effects = {
      effect(1.0f, 0.0f, false),   // the ball's pop: under the panel's shade
      effect(2.0f, -1.0f, false),  // the record on the panel: over the panel, under the card
      effect(3.0f, -1.0f, true),   // of the card itself: over it
  };
  DisplayList list;
  BuildDisplayList(engine.DrawOrder(), Viewport(1280, 720), &list, &effects);
  std::vector<std::string> order;
  for (const Primitive& item : list.items) {
    if (const auto* disc = std::get_if<FilledCircle>(&item)) {
      order.push_back("effect " + std::to_string(disc->colour.r));
    } else if (const auto* rect = std::get_if<FilledRect>(&item)) {
      order.push_back(std::to_string(rect->colour.r));
    }
  }
  // Backdrop 28, ball 255, shade 10, panel 44, row 60, ad cover 8, card 238.
  EXPECT_EQ(order, (std::vector<std::string>{"28", "255", "effect 1", "10", "44", "60", "effect 2",
                                             "8", "238", "effect 3"}));
}

}  // namespace
