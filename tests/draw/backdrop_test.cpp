/*
 * Checks how the leading items of a display list fold into one clear colour. Each case fills a
 * fresh DisplayList with its items, field and runs drawn beyond the field, then BackdropOf answers
 * with the colour to clear to and the index of the first item still to be drawn. With no usable
 * cover the answer is the bars' colour and 0.
 */
#include "draw/backdrop.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr Rgba8 kBars{12, 16, 28, 255};
constexpr Rgba8 kBlue{28, 36, 58, 255};
constexpr Rgba8 kGrey{50, 50, 50, 255};
// A wide output: the field in its middle, the world beyond it on the left and the right.
constexpr PixelRect kOutput{0.0f, 0.0f, 1000.0f, 500.0f};
constexpr PixelRect kField{55.0f, 0.0f, 889.0f, 500.0f};

struct Case {
  const char* what;
  std::vector<Primitive> items;
  // Half-open runs of item indices that are not clipped to the field: {1, 2} is item 1 alone.
  std::vector<ItemRun> beyond_field;
  PixelRect field;
  Rgba8 colour;
  std::size_t first;
};

TEST(Backdrop, LeadingOpaqueRectanglesOverTheWholeOutputAreTheClearColour) {
  // Reaches 2 pixels past each edge of the output, to 1002 by 502. The three variants below each
  // change one property of it, so a failing case points at that property.
  const FilledRect whole{{-2.0f, -2.0f, 1004.0f, 504.0f}, 0.0f, kBlue};
  const FilledRect exact{kOutput, 0.0f, kGrey};
  FilledRect translucent = whole;
  translucent.colour.a = 128;
  FilledRect rounded = whole;
  rounded.corner_radius = 4.0f;
  FilledRect short_of_an_edge = whole;
  short_of_an_edge.rect.w = 990.0f;  // ends at 988, the output at 1000
  const FilledCircle ball{{500.0f, 250.0f}, 20.0f, kGrey};
  // Without this run the cover is clipped to kField, x from 55 to 944, and the bars still show at
  // both sides.
  const std::vector<ItemRun> first_beyond{{0, 1}};
  const std::vector<Case> cases = {
      {"nothing drawn: the bars' colour", {}, {}, kField, kBars, 0},
      {"a cover under a ball", {whole, ball}, first_beyond, kField, kBlue, 1},
      {"exactly the output", {exact}, first_beyond, kField, kGrey, 1},
      {"two covers: the later one shows", {whole, exact, ball}, {{0, 2}}, kField, kGrey, 2},
      {"clipped to the field, it leaves the sides", {whole, ball}, {}, kField, kBars, 0},
      {"clipped to a field as large as the output", {whole, ball}, {}, kOutput, kBlue, 1},
      {"a translucent one lets the bars' colour through",
       {translucent},
       first_beyond,
       kField,
       kBars,
       0},
      {"rounded corners leave the output's corners", {rounded}, first_beyond, kField, kBars, 0},
      {"short of an edge", {short_of_an_edge}, first_beyond, kField, kBars, 0},
      {"only leading ones: a ball drawn first keeps its place",
       {ball, whole},
       {{1, 2}},
       kField,
       kBars,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DisplayList list;
    list.bars = kBars;
    list.output = kOutput;
    list.field = c.field;
    list.items = c.items;
    list.beyond_field = c.beyond_field;
    const Backdrop backdrop = BackdropOf(list);
    EXPECT_EQ(backdrop.colour, c.colour);
    EXPECT_EQ(backdrop.first, c.first);
  }
}

}  // namespace
