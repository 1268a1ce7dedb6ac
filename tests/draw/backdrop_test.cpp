#include "draw/backdrop.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr Rgba8 kBars{12, 16, 28, 255};
constexpr Rgba8 kBlue{28, 36, 58, 255};
constexpr Rgba8 kGrey{50, 50, 50, 255};
constexpr PixelRect kField{55.0f, 0.0f, 889.0f, 500.0f};

struct Case {
  const char* what;
  std::vector<Primitive> items;
  Rgba8 colour;
  std::size_t first;
};

TEST(Backdrop, LeadingOpaqueRectanglesOverTheWholeFieldAreTheClearColour) {
  const FilledRect whole{{50.0f, -2.0f, 900.0f, 504.0f}, 0.0f, kBlue};
  const FilledRect exact{kField, 0.0f, kGrey};
  FilledRect translucent = whole;
  translucent.colour.a = 128;
  FilledRect rounded = whole;
  rounded.corner_radius = 4.0f;
  FilledRect short_of_an_edge = whole;
  short_of_an_edge.rect.w = 890.0f;  // ends at 940, the field at 944
  const FilledCircle ball{{500.0f, 250.0f}, 20.0f, kGrey};
  const std::vector<Case> cases = {
      {"nothing drawn: the bars' colour", {}, kBars, 0},
      {"a backdrop under a ball", {whole, ball}, kBlue, 1},
      {"exactly the field", {exact}, kGrey, 1},
      {"two backdrops: the later one shows", {whole, exact, ball}, kGrey, 2},
      {"a translucent one lets the bars' colour through", {translucent, ball}, kBars, 0},
      {"rounded corners leave the field's corners", {rounded}, kBars, 0},
      {"short of an edge", {short_of_an_edge}, kBars, 0},
      {"only leading ones: a ball drawn first keeps its place", {ball, whole}, kBars, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DisplayList list;
    list.bars = kBars;
    list.field = kField;
    list.items = c.items;
    const Backdrop backdrop = BackdropOf(list);
    EXPECT_EQ(backdrop.colour, c.colour);
    EXPECT_EQ(backdrop.first, c.first);
  }
}

}  // namespace
