#include "draw/focus_ring.h"

#include <algorithm>
#include <cmath>

#include "draw/looks.h"
#include "engine/object.h"

namespace {

// A frame of four bars `width` wide just outside `inner`.
void AddFrame(const PixelRect& inner, float width, Rgba8 colour, std::vector<Primitive>* items) {
  const float left = inner.x - width;
  const float top = inner.y - width;
  const float full_width = inner.w + 2.0f * width;
  AppendPrimitive(items, FilledRect{{left, top, full_width, width}, 0.0f, colour});
  AppendPrimitive(items, FilledRect{{left, inner.y + inner.h, full_width, width}, 0.0f, colour});
  AppendPrimitive(items, FilledRect{{left, inner.y, width, inner.h}, 0.0f, colour});
  AppendPrimitive(items, FilledRect{{inner.x + inner.w, inner.y, width, inner.h}, 0.0f, colour});
}

}  // namespace

void AddFocusRing(const Object& button, const Viewport& viewport, DisplayList* list) {
  const Vec3 at = button.position();
  const PixelPoint centre = viewport.ToPixels({at.x, at.y});
  const float gap = viewport.ToPixels(kFocusGap);
  // At least a pixel each, however small the window.
  const float ring = std::max(std::round(viewport.ToPixels(kFocusRingWidth)), 2.0f);
  const float edge = std::max(std::round(ring * 0.35f), 1.0f);
  const Rgba8 light = FinalColour(kFocusRingColour);
  const Rgba8 dark = FinalColour(kFocusEdgeColour);
  if (button.sprite() && button.sprite()->shape == SpriteShape::kCircle) {
    const float radius = viewport.ToPixels(button.size().x) * 0.5f + gap;
    AppendPrimitive(&list->items, Ring{centre, radius + edge * 0.5f, edge, dark});
    AppendPrimitive(&list->items, Ring{centre, radius + edge + ring * 0.5f, ring, light});
    return;
  }
  // On whole pixels, so that the bars meet crisply at the corners.
  const float w = std::round(viewport.ToPixels(button.size().x) + 2.0f * gap);
  const float h = std::round(viewport.ToPixels(button.size().y) + 2.0f * gap);
  const PixelRect inner{std::round(centre.x - w * 0.5f), std::round(centre.y - h * 0.5f), w, h};
  AddFrame(inner, edge, dark, &list->items);
  const PixelRect edged{inner.x - edge, inner.y - edge, inner.w + 2.0f * edge,
                        inner.h + 2.0f * edge};
  AddFrame(edged, ring, light, &list->items);
}
