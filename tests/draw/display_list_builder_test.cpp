/*
 * Each test places objects in a small world, turns the engine's draw order into a display list and
 * compares the resulting primitives with positions worked out by hand in pixels. The fixture owns
 * the world, the viewport and the list, so a test first makes its objects, then builds, then reads
 * items by index. Those indices rest on the draw order: a larger z comes first, and a box comes
 * before its own text. World y points up and pixel y points down, so most expected heights
 * subtract from the origin. The last test checks the colour conversion alone, without a world.
 */
#include "draw/display_list_builder.h"

#include <gtest/gtest.h>

#include "draw/looks.h"
#include "tests/support/test_world.h"

namespace {

// A 1280 x 720 output: 72 pixels a world unit, the origin at (640, 360).
class DisplayListBuilderTest : public ::testing::Test {
 protected:
  DisplayListBuilderTest() : viewport_(1280, 720) {}

  // The object goes straight under the root and comes back by reference, so the caller can add a
  // sprite, label or button to it. Without any of these it has nothing to draw.
  Object& Make(const char* name, Point2 at, Point2 size, float z = 0.0f) {
    Object& object = world_.engine->CreateObject(name, world_.engine->root());
    object.SetPosition({at.x, at.y, z});
    object.SetSize(size);
    return object;
  }

  // Uses the viewport as it is at the call, so a test that wants another output must replace
  // viewport_ first. The reference is to the fixture's own list, which the next call builds again.
  const DisplayList& Build() {
    BuildDisplayList(world_.engine->DrawOrder(), viewport_, &list_);
    return list_;
  }

  // Reads one primitive as the type the test expects. The EXPECT checks only record a failure, so
  // the bounds-checked at() is what stops a bad index, by throwing. An item of another type yields
  // a blank T, and the test goes on to its other checks.
  template <class T>
  const T& Item(std::size_t index) {
    EXPECT_LT(index, list_.items.size());
    const T* item = std::get_if<T>(&list_.items.at(index));
    EXPECT_NE(item, nullptr) << "item " << index << " is another primitive";
    // Static, because the function returns a reference to it, which must outlive the call.
    static const T kNone{};
    return item ? *item : kNone;
  }

  TestWorld world_;
  Viewport viewport_;
  DisplayList list_;
};

TEST_F(DisplayListBuilderTest, BallsKeepTheirExactColourAndPlace) {
  Make("Far", {0.0f, 0.0f}, {17.8f, 10.0f}, 100.0f).sprite() =
      Sprite{SpriteShape::kRect, {28.0f, 36.0f, 58.0f, 1.0f}};
  Make("Ball", {0.0f, 0.3f}, {3.0f, 3.0f}).sprite() =
      Sprite{SpriteShape::kCircle, {255.0f, 242.0f, 0.0f, 1.0f}};
  Object& hidden = Make("Hidden", {1.0f, 1.0f}, {1.0f, 1.0f});
  hidden.sprite() = Sprite{SpriteShape::kCircle, {0.0f, 206.0f, 255.0f, 1.0f}};
  hidden.Hide();
  // A fading overlay: the sprite's alpha is the primitive's.
  Make("Overlay", {0.0f, 0.0f}, {17.8f, 10.0f}, -90.0f).sprite() =
      Sprite{SpriteShape::kRect, {28.0f, 36.0f, 58.0f, 0.5f}};

  // Four objects give three items: the hidden one is left out. Far, at z 100, comes first and
  // Overlay, at z -90, last.
  const DisplayList& list = Build();
  ASSERT_EQ(list.items.size(), 3u);
  EXPECT_EQ(Item<FilledRect>(0).colour, (Rgba8{28, 36, 58, 255}));
  const FilledCircle& ball = Item<FilledCircle>(1);
  EXPECT_EQ(ball.colour, (Rgba8{255, 242, 0, 255}));
  EXPECT_FLOAT_EQ(ball.centre.x, 640.0f);
  EXPECT_FLOAT_EQ(ball.centre.y, 360.0f - 0.3f * 72.0f);
  EXPECT_FLOAT_EQ(ball.radius, 1.5f * 72.0f);
  const FilledRect& overlay = Item<FilledRect>(2);
  // Half of 255 is 127.5, which rounds up to 128.
  EXPECT_EQ(overlay.colour.a, 128);
  EXPECT_FLOAT_EQ(overlay.rect.w, 17.8f * 72.0f);
  EXPECT_EQ(list.bars, FinalColour(kBarsColour));
}

// On an output taller than wide the field is turned: a ball is drawn where the turned field
// puts it, a box turns with it (its sides swapped), and its label and its picture stand
// upright at its middle.
TEST_F(DisplayListBuilderTest, UprightBoxesTurnWithTheFieldTheirTextStaysUpright) {
  viewport_ = Viewport(720, 1280);  // 72 pixels a unit, the origin at (360, 640)
  Make("Ball", {2.0f, 1.0f}, {3.0f, 3.0f}).sprite() =
      Sprite{SpriteShape::kCircle, {255.0f, 242.0f, 0.0f, 1.0f}};
  Object& card = Make("Card", {-4.0f, 0.0f}, {2.6f, 1.13f});
  card.sprite() = Sprite{SpriteShape::kRect, {60.0f, 100.0f, 170.0f, 1.0f}};
  card.label() = Label{"Go", 0.5f};
  const DisplayList& list = Build();
  ASSERT_EQ(list.items.size(), 3u);
  const FilledCircle& ball = Item<FilledCircle>(0);
  // The turned field sends world x down the output and world y to the right: the ball at (2, 1)
  // lands at (432, 784).
  EXPECT_FLOAT_EQ(ball.centre.x, 360.0f + 1.0f * 72.0f);
  EXPECT_FLOAT_EQ(ball.centre.y, 640.0f + 2.0f * 72.0f);
  EXPECT_FLOAT_EQ(ball.radius, 1.5f * 72.0f);
  const FilledRect& box = Item<FilledRect>(1);
  EXPECT_FLOAT_EQ(box.rect.w, 1.13f * 72.0f);
  EXPECT_FLOAT_EQ(box.rect.h, 2.6f * 72.0f);
  // The rectangle is held by its top edge, so half its height is added to get the middle: 640 -
  // 288 = 352.
  EXPECT_FLOAT_EQ(box.rect.y + box.rect.h * 0.5f, 640.0f - 4.0f * 72.0f);
  const TextRun& text = Item<TextRun>(2);
  EXPECT_FLOAT_EQ(text.anchor.x, 360.0f);
  EXPECT_FLOAT_EQ(text.anchor.y, 640.0f - 4.0f * 72.0f);
  EXPECT_FLOAT_EQ(text.pixel_height, 0.5f * 72.0f) << "a text is not turned";
  EXPECT_FLOAT_EQ(list.field.w, 720.0f);
  EXPECT_FLOAT_EQ(list.field.h, 1280.0f);
}

TEST_F(DisplayListBuilderTest, ButtonsDeriveTheirLooksFromTheirState) {
  const Colour fill{72.0f, 116.0f, 186.0f, 1.0f};
  const Colour text{240.0f, 244.0f, 250.0f, 1.0f};
  struct Case {
    bool enabled;
    bool held;
    ButtonState state;
  };
  for (const Case c :
       {Case{true, false, ButtonState::kNormal}, Case{true, true, ButtonState::kPressed},
        Case{false, false, ButtonState::kDisabled}}) {
    world_.engine->LoadNow("none");  // unknown: the test's objects stay
    Object& button = Make(c.held ? "Held" : "Button", {-2.0f, 1.0f}, {4.0f, 1.0f});
    button.sprite() = Sprite{SpriteShape::kRoundedRect, fill};
    button.label() = Label{"Играть", 0.5f, text, Align::kCentre};
    button.button() = Button{};
    button.button()->enabled = c.enabled;
    button.button()->held = c.held;
    Build();
    // Counted from the end: the button's panel and its text are the last two items.
    const FilledRect& panel = Item<FilledRect>(list_.items.size() - 2);
    const TextRun& run = Item<TextRun>(list_.items.size() - 1);
    EXPECT_EQ(panel.colour, FinalColour(ButtonLook(fill, c.state)));
    EXPECT_EQ(run.colour, FinalColour(ButtonTextLook(text, c.state)));
    EXPECT_GT(panel.corner_radius, 0.0f);
    // The button's middle is at x -2 and half its width is 2, so its left edge is 4 units left of
    // the origin, at pixel 352.
    EXPECT_FLOAT_EQ(panel.rect.x, 640.0f - 4.0f * 72.0f);
    EXPECT_EQ(run.text, "Играть");
    world_.engine->Destroy(button);
    world_.engine->Step(0.01f);
  }
  // Pressed is darker, disabled is fainter, normal is the colour itself.
  EXPECT_LT(ButtonLook(fill, ButtonState::kPressed).b, fill.b);
  EXPECT_LT(ButtonLook(fill, ButtonState::kDisabled).a, fill.a);
  // A disabled button's text fades too, but less than its face: it still reads.
  EXPECT_LT(ButtonTextLook(text, ButtonState::kDisabled).a, text.a);
  // Both looks start from the same colour, so the difference in alpha comes from the two functions
  // alone.
  EXPECT_GT(ButtonTextLook(text, ButtonState::kDisabled).a,
            ButtonLook(text, ButtonState::kDisabled).a);
  EXPECT_EQ(FinalColour(ButtonTextLook(text, ButtonState::kPressed)),
            FinalColour(ButtonLook(text, ButtonState::kPressed)));
  EXPECT_EQ(FinalColour(ButtonLook(fill, ButtonState::kNormal)), FinalColour(fill));
}

TEST_F(DisplayListBuilderTest, LabelsSplitIntoLinesAnchoredByTheirAlignment) {
  Object& left = Make("Left", {1.0f, 0.0f}, {8.0f, 1.0f});
  left.label() = Label{"one\ntwo\n\nfour", 0.5f, {255.0f, 255.0f, 255.0f, 1.0f}, Align::kLeft};
  Make("Empty", {0.0f, 0.0f}, {1.0f, 1.0f}).label() = Label{};

  const DisplayList& list = Build();
  ASSERT_EQ(list.items.size(), 3u);  // the empty line and the empty label draw nothing
  const float line = 0.5f * 72.0f;
  const char* texts[] = {"one", "two", "four"};
  // Offsets from the label's middle, in line heights. The empty third line draws nothing but still
  // takes its row at +0.5, so with 36-pixel lines the texts stand at 306, 342 and 414.
  const float rows[] = {-1.5f, -0.5f, 1.5f};
  for (std::size_t i = 0; i < 3; ++i) {
    const TextRun& run = Item<TextRun>(i);
    EXPECT_EQ(run.text, texts[i]);
    EXPECT_EQ(run.align, Align::kLeft);
    // The anchor is the object's own position, pixel 712, and not the left edge of its 8-unit box,
    // which would be pixel 424.
    EXPECT_FLOAT_EQ(run.anchor.x, 640.0f + 72.0f);
    EXPECT_FLOAT_EQ(run.anchor.y, 360.0f + rows[i] * line);
    EXPECT_FLOAT_EQ(run.pixel_height, line);
  }
}

TEST_F(DisplayListBuilderTest, ALabelTooWideForItsRoomIsDrawnSmallerLinesAndAll) {
  const Colour white{255.0f, 255.0f, 255.0f, 1.0f};
  Object& wide = Make("Wide", {0.0f, 0.0f}, {2.0f, 1.0f});
  wide.label() = Label{"Experience\nreceived", 0.5f, white};
  wide.label()->room = 1.5f;
  Object& fits = Make("Fits", {0.0f, 2.0f}, {2.0f, 1.0f});
  fits.label() = Label{"ok", 0.5f, white};
  fits.label()->room = 1.5f;

  const DisplayList& list = Build();
  ASSERT_EQ(list.items.size(), 3u);
  // The height comes from DrawnHeight, since it depends on the widths of the words. The assertion
  // after it makes sure the label really shrank; otherwise the checks below would also pass at
  // full size.
  const float line = DrawnHeight(*wide.label()) * 72.0f;
  ASSERT_LT(line, 0.5f * 72.0f);
  EXPECT_FLOAT_EQ(Item<TextRun>(0).pixel_height, line);
  EXPECT_FLOAT_EQ(Item<TextRun>(1).pixel_height, line);
  // The lines close up as they shrink, around the same middle.
  EXPECT_FLOAT_EQ(Item<TextRun>(0).anchor.y, 360.0f - 0.5f * line);
  EXPECT_FLOAT_EQ(Item<TextRun>(1).anchor.y, 360.0f + 0.5f * line);
  EXPECT_FLOAT_EQ(Item<TextRun>(2).pixel_height, 0.5f * 72.0f);
}

TEST_F(DisplayListBuilderTest, AStackedLabelPutsEachWordOnALineOfItsOwn) {
  const Colour white{255.0f, 255.0f, 255.0f, 1.0f};
  Object& full = Make("Full", {0.0f, 0.0f}, {2.0f, 1.0f});
  full.label() = Label{"Average:     0.2833", 0.5f, white};
  full.label()->stacked = true;
  // The bare caption keeps its line: the number's line below it is only empty.
  Object& bare = Make("Bare", {0.0f, 2.0f}, {2.0f, 1.0f});
  bare.label() = Label{"Average:     ", 0.5f, white};
  bare.label()->stacked = true;
  // Without stacking the blanks stay in the line.
  Make("Flat", {0.0f, -2.0f}, {2.0f, 1.0f}).label() = Label{"a  b", 0.5f, white};

  const DisplayList& list = Build();
  ASSERT_EQ(list.items.size(), 4u);
  // The five blanks in "Average:     0.2833" make one line break, not five, so the two words stand
  // half a line above and below the middle, at 342 and 378. The bare caption, 2 units up, stands
  // at 198, half a line above its own middle of 216.
  const float line = 0.5f * 72.0f;
  const struct {
    const char* text;
    float y;
  } runs[] = {{"Average:", 360.0f - 0.5f * line},
              {"0.2833", 360.0f + 0.5f * line},
              {"Average:", 360.0f - 2.0f * 72.0f - 0.5f * line},
              {"a  b", 360.0f + 2.0f * 72.0f}};
  for (std::size_t i = 0; i < 4; ++i) {
    const TextRun& run = Item<TextRun>(i);
    EXPECT_EQ(run.text, runs[i].text);
    EXPECT_FLOAT_EQ(run.anchor.y, runs[i].y) << runs[i].text;
  }
}

TEST_F(DisplayListBuilderTest, PicturesStretchOverTheirBoxWithYUpwards) {
  // The image is given the picture's address, so the picture is static and outlives the object.
  // Its points are fractions of the box, from -0.5 to 0.5 with y up: in the 2 by 1 box below,
  // (-0.5, 0.5) becomes pixel (568, 324).
  static const Picture picture{
      "test",
      {PictureShape{PictureShape::Kind::kPolygon,
                    {255.0f, 0.0f, 0.0f, 1.0f},
                    {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -0.5f}}},
       PictureShape{
           PictureShape::Kind::kRing, {0.0f, 0.0f, 255.0f, 1.0f}, {{0.25f, 0.0f}}, 0.25f, 0.1f},
       PictureShape{
           PictureShape::Kind::kRect, {0.0f, 255.0f, 0.0f, 1.0f}, {{0.5f, -0.5f}, {0.0f, 0.0f}}}}};
  Object& icon = Make("Icon", {0.0f, 0.0f}, {2.0f, 1.0f});
  icon.image() = Image{&picture};
  icon.button() = Button{};
  icon.button()->enabled = false;

  Build();
  ASSERT_EQ(list_.items.size(), 3u);
  const FilledPolygon& triangle = Item<FilledPolygon>(0);
  ASSERT_EQ(triangle.points.size(), 3u);
  EXPECT_FLOAT_EQ(triangle.points[0].x, 640.0f - 72.0f);
  EXPECT_FLOAT_EQ(triangle.points[0].y, 360.0f - 36.0f);  // the top edge of the box
  EXPECT_FLOAT_EQ(triangle.points[2].y, 360.0f + 36.0f);
  // The button is disabled: its picture fades like the rest of it.
  EXPECT_EQ(triangle.colour,
            FinalColour(ButtonLook({255.0f, 0.0f, 0.0f, 1.0f}, ButtonState::kDisabled)));
  const Ring& ring = Item<Ring>(1);
  // The centre stretches with the box, a quarter of its 2 units being 36 pixels, while the radius
  // does not: a quarter of the shorter side is 18 pixels, so the ring stays round.
  EXPECT_FLOAT_EQ(ring.centre.x, 640.0f + 36.0f);
  EXPECT_FLOAT_EQ(ring.radius, 0.25f * 72.0f);  // of the box's shorter side
  EXPECT_FLOAT_EQ(ring.width, 0.1f * 72.0f);
  const FilledRect& rect = Item<FilledRect>(2);
  // The shape gives two opposite corners, the bottom right one first. The result still has its top
  // left corner at (640, 360) and a positive width and height.
  EXPECT_FLOAT_EQ(rect.rect.x, 640.0f);
  EXPECT_FLOAT_EQ(rect.rect.y, 360.0f);
  EXPECT_FLOAT_EQ(rect.rect.w, 72.0f);
  EXPECT_FLOAT_EQ(rect.rect.h, 36.0f);
}

TEST(FinalColour, ClampsAndRounds) {
  EXPECT_EQ(FinalColour({255.0f, 242.0f, 0.0f, 1.0f}), (Rgba8{255, 242, 0, 255}));
  // Channels run from 0 to 255 but alpha from 0 to 1: 300 and -4 are clamped to 255 and 0, 127.5
  // rounds to 128, and 0.4 of 255 is 102.
  EXPECT_EQ(FinalColour({300.0f, -4.0f, 127.5f, 0.4f}), (Rgba8{255, 0, 128, 102}));
  EXPECT_EQ(FinalColour({10.0f, 20.0f, 30.0f, 2.0f}).a, 255);
}

}  // namespace
