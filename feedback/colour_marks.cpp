#include "feedback/colour_marks.h"

#include "feedback/ball_colours.h"

namespace {

constexpr Colour kWhite{255.0f, 255.0f, 255.0f, 1.0f};
constexpr Colour kMarkDark{20.0f, 28.0f, 48.0f, 0.85f};

// A signal's mark, its measures in shares of the ball's radius.
struct MarkRow {
  Colour signal;
  EffectView::Shape shape;
  float radius;  // ring, disc
  float width;   // ring: its line; bar: as wide as half its height, so that it is filled
  Point2 size;   // bar
  Colour ink;
};
constexpr MarkRow kMarks[] = {
    {kYellow, EffectView::Shape::kRing, 0.62f, 0.16f, {}, kWhite},
    {kBlue, EffectView::Shape::kFrame, 0.0f, 0.15f, {1.3f, 0.3f}, kMarkDark},
    {kWhiteBall, EffectView::Shape::kDisc, 0.22f, 0.0f, {}, kMarkDark},
};

}  // namespace

std::optional<EffectView> ColourMarkOf(const Colour& colour, Point2 centre, float radius) {
  for (const MarkRow& row : kMarks) {
    if (colour != row.signal) continue;
    EffectView view;
    view.shape = row.shape;
    view.centre = centre;
    view.radius = radius * row.radius;
    view.width = radius * row.width;
    view.size = {radius * row.size.x, radius * row.size.y};
    view.colour = row.ink;
    return view;
  }
  return std::nullopt;
}
