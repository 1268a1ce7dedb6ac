#include "draw/viewport.h"

#include <algorithm>
#include <cmath>

Viewport::Viewport(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
  // Whole pixels for the field, so that its edges and the bars stay sharp.
  const float fitted_width =
      std::round(static_cast<float>(height_) * kFieldAspectWidth / kFieldAspectHeight);
  if (fitted_width <= static_cast<float>(width_)) {
    field_.w = std::max(fitted_width, 1.0f);
    field_.h = static_cast<float>(height_);
  } else {
    field_.w = static_cast<float>(width_);
    field_.h = std::max(
        std::round(static_cast<float>(width_) * kFieldAspectHeight / kFieldAspectWidth), 1.0f);
  }
  field_.x = std::floor((static_cast<float>(width_) - field_.w) * 0.5f);
  field_.y = std::floor((static_cast<float>(height_) - field_.h) * 0.5f);
  scale_ = field_.h / (2.0f * kFieldHalfHeight);
}

PixelPoint Viewport::ToPixels(Point2 world) const {
  return {field_.x + field_.w * 0.5f + world.x * scale_,
          field_.y + field_.h * 0.5f - world.y * scale_};
}

Point2 Viewport::ToWorld(PixelPoint pixel) const {
  return {(pixel.x - field_.x - field_.w * 0.5f) / scale_,
          (field_.y + field_.h * 0.5f - pixel.y) / scale_};
}
