#include "engine/view.h"

#include <cmath>

Point2 AnchorPoint(Anchor anchor, const View& view) {
  const float left = -view.half_size.x + view.safe.left;
  const float right = view.half_size.x - view.safe.right;
  const float top = view.half_size.y - view.safe.top;
  const float bottom = -view.half_size.y + view.safe.bottom;
  switch (anchor) {
    case Anchor::kTopLeft:
      return {left, top};
    case Anchor::kTopRight:
      return {right, top};
    case Anchor::kBottomLeft:
      return {left, bottom};
    case Anchor::kBottomRight:
      return {right, bottom};
    case Anchor::kField:
    case Anchor::kCover:
      break;
  }
  return {};
}

Point2 CoverSize(const View& view) {
  // A hair less than a tenth is not rounded up again, so that a float's last bit of the
  // field's own width gives the field's cover.
  const auto up = [](float half) { return std::ceil(half * 20.0f - 1e-3f) / 10.0f; };
  return {up(view.half_size.x), up(view.half_size.y)};
}

bool OnField(float x, float y) {
  return std::abs(x) <= kFieldHalfWidth && std::abs(y) <= kFieldHalfHeight;
}
