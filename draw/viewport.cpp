/*
 * Works out the field's pixel rectangle and one scale in the constructor; the conversions derive
 * from these. ToPixels and ToWorld undo each other around the field's centre, flipping y, while
 * ToView gives the whole output's extent in world units.
 */
#include "draw/viewport.h"

#include <algorithm>
#include <cmath>

// Sizes below 1 count as 1, which keeps the scale above zero for the divisions by it.
Viewport::Viewport(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
  // Whole pixels for the field, so that its edges and the bars stay sharp.
  const float fitted_width =
      std::round(static_cast<float>(height_) * kFieldAspectWidth / kFieldAspectHeight);
  // Full height if the width it needs fits, otherwise full width. A 1000 by 900 output would need
  // 1600, so the field becomes 1000 by 563.
  if (fitted_width <= static_cast<float>(width_)) {
    field_.w = std::max(fitted_width, 1.0f);
    field_.h = static_cast<float>(height_);
  } else {
    field_.w = static_cast<float>(width_);
    field_.h = std::max(
        std::round(static_cast<float>(width_) * kFieldAspectHeight / kFieldAspectWidth), 1.0f);
  }
  // Rounding down keeps whole pixels; an odd leftover pixel goes to the right or the bottom.
  field_.x = std::floor((static_cast<float>(width_) - field_.w) * 0.5f);
  field_.y = std::floor((static_cast<float>(height_) - field_.h) * 0.5f);
  scale_ = field_.h / (2.0f * kFieldHalfHeight);
}

PixelPoint Viewport::ToPixels(Point2 world) const {
  return {field_.x + field_.w * 0.5f + world.x * scale_,
          field_.y + field_.h * 0.5f - world.y * scale_};
}

View Viewport::ToView(const PixelInsets& safe) const {
  View view;
  const auto world = [this](float pixels, float field_half) {
    const float half = pixels * 0.5f / scale_;
    // Within a thousandth of a pixel the field's own, so that a 16:9 output moves nothing.
    return std::abs(half - field_half) * scale_ < 1e-3f ? field_half : half;
  };
  view.half_size = {world(static_cast<float>(width_), kFieldHalfWidth),
                    world(static_cast<float>(height_), kFieldHalfHeight)};
  // Negative insets count as zero.
  view.safe = {std::max(safe.left, 0.0f) / scale_, std::max(safe.top, 0.0f) / scale_,
               std::max(safe.right, 0.0f) / scale_, std::max(safe.bottom, 0.0f) / scale_};
  return view;
}

Point2 Viewport::ToWorld(PixelPoint pixel) const {
  return {(pixel.x - field_.x - field_.w * 0.5f) / scale_,
          (field_.y + field_.h * 0.5f - pixel.y) / scale_};
}
