#include "engine/view.h"

#include <algorithm>
#include <cmath>

Point2 ToScreen(const View& view, Point2 world) {
  if (!view.turned) return world;
  // A quarter turn clockwise: the world's x runs down the screen, its y to the right.
  return {world.y, -world.x};
}

Point2 ToWorld(const View& view, Point2 on_screen) {
  if (!view.turned) return on_screen;
  return {-on_screen.y, on_screen.x};
}

Point2 OnScreen(const View& view, Point2 size) {
  return view.turned ? Point2{size.y, size.x} : size;
}

ScreenRect WholeScreen(const View& view) {
  return {-view.half_size.x, -view.half_size.y, view.half_size.x, view.half_size.y};
}

ScreenRect SafeArea(const View& view) {
  const ScreenRect whole = WholeScreen(view);
  return {whole.left + view.safe.left, whole.bottom + view.safe.bottom,
          whole.right - view.safe.right, whole.top - view.safe.top};
}

ScreenRect BoxOnScreen(const View& view, Point2 centre, Point2 size) {
  const Point2 at = ToScreen(view, centre);
  const Point2 half = OnScreen(view, {size.x * 0.5f, size.y * 0.5f});
  return {at.x - half.x, at.y - half.y, at.x + half.x, at.y + half.y};
}

ScreenRect FieldOnScreen(const View& view) {
  return BoxOnScreen(view, {}, {2.0f * kFieldHalfWidth, 2.0f * kFieldHalfHeight});
}

Point2 AnchorPoint(Anchor anchor, const View& view) {
  const ScreenRect safe = SafeArea(view);
  switch (anchor) {
    case Anchor::kTopLeft:
      return {safe.left, safe.top};
    case Anchor::kTopRight:
      return {safe.right, safe.top};
    case Anchor::kBottomLeft:
      return {safe.left, safe.bottom};
    case Anchor::kBottomRight:
      return {safe.right, safe.bottom};
    case Anchor::kField:
    case Anchor::kCover:
    case Anchor::kLaidOut:
      break;
  }
  return {};
}

Point2 CoverSize(const View& view) {
  // A hair less than a tenth is not rounded up again, so that a float's last bit of the
  // field's own width gives the field's cover.
  const auto up = [](float half) { return std::ceil(half * 20.0f - 1e-3f) / 10.0f; };
  return OnScreen(view, {up(view.half_size.x), up(view.half_size.y)});
}

bool OnField(float x, float y) {
  return std::abs(x) <= kFieldHalfWidth && std::abs(y) <= kFieldHalfHeight;
}
