#include "draw/viewport.h"

#include <algorithm>
#include <cmath>

namespace {

// The field's view frame: only the turn matters for mapping a point.
View TurnOf(bool turned) {
  View view;
  view.turned = turned;
  return view;
}

}  // namespace

Viewport::Viewport(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), turned_(height_ > width_) {
  // The field's long side along the output's long side, in whole pixels, so that its edges
  // and the bars stay sharp.
  const float long_side = static_cast<float>(std::max(width_, height_));
  const float short_side = static_cast<float>(std::min(width_, height_));
  float field_long = std::round(short_side * kFieldAspectWidth / kFieldAspectHeight);
  float field_short = short_side;
  if (field_long > long_side) {
    field_long = long_side;
    field_short = std::round(long_side * kFieldAspectHeight / kFieldAspectWidth);
  }
  field_long = std::max(field_long, 1.0f);
  field_short = std::max(field_short, 1.0f);
  field_.w = turned_ ? field_short : field_long;
  field_.h = turned_ ? field_long : field_short;
  field_.x = std::floor((static_cast<float>(width_) - field_.w) * 0.5f);
  field_.y = std::floor((static_cast<float>(height_) - field_.h) * 0.5f);
  scale_ = field_short / (2.0f * kFieldHalfHeight);
}

PixelPoint Viewport::ToPixels(Point2 world) const {
  const Point2 on_screen = ToScreen(TurnOf(turned_), world);
  return {field_.x + field_.w * 0.5f + on_screen.x * scale_,
          field_.y + field_.h * 0.5f - on_screen.y * scale_};
}

PixelRect Viewport::ToPixels(Point2 centre, Point2 size) const {
  const PixelPoint at = ToPixels(centre);
  const Point2 seen = OnScreen(TurnOf(turned_), size);
  const float w = seen.x * scale_;
  const float h = seen.y * scale_;
  return {at.x - w * 0.5f, at.y - h * 0.5f, w, h};
}

View Viewport::ToView(const PixelInsets& safe) const {
  View view;
  view.turned = turned_;
  const Point2 field = OnScreen(view, {kFieldHalfWidth, kFieldHalfHeight});
  const auto world = [this](float pixels, float field_half) {
    const float half = pixels * 0.5f / scale_;
    // Within a thousandth of a pixel the field's own, so that an output of the field's shape
    // moves nothing.
    return std::abs(half - field_half) * scale_ < 1e-3f ? field_half : half;
  };
  view.half_size = {world(static_cast<float>(width_), field.x),
                    world(static_cast<float>(height_), field.y)};
  view.safe = {std::max(safe.left, 0.0f) / scale_, std::max(safe.top, 0.0f) / scale_,
               std::max(safe.right, 0.0f) / scale_, std::max(safe.bottom, 0.0f) / scale_};
  return view;
}

Point2 Viewport::ToWorld(PixelPoint pixel) const {
  return ::ToWorld(TurnOf(turned_), {(pixel.x - field_.x - field_.w * 0.5f) / scale_,
                                     (field_.y + field_.h * 0.5f - pixel.y) / scale_});
}
