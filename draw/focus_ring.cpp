#include "draw/focus_ring.h"

#include <algorithm>
#include <cmath>

#include "draw/display_list_builder.h"
#include "draw/looks.h"
#include "draw/outline.h"
#include "engine/object.h"

void AddFocusRing(const Object& button, const Viewport& viewport, DisplayList* list) {
  const Vec3 at = button.position();
  const PixelPoint centre = viewport.ToPixels({at.x, at.y});
  const float gap = viewport.ToPixels(kFocusGap);
  // At least a pixel each, however small the window.
  const float ring = std::max(std::round(viewport.ToPixels(kFocusRingWidth)), 2.0f);
  const float edge = std::max(std::round(ring * 0.35f), 1.0f);
  const Rgba8 light = FinalColour(kFocusRingColour);
  const Rgba8 dark = FinalColour(kFocusEdgeColour);
  const SpriteShape shape = button.sprite() ? button.sprite()->shape : SpriteShape::kRect;
  if (shape == SpriteShape::kCircle) {
    const float radius = viewport.ToPixels(button.size().x) * 0.5f + gap;
    AppendPrimitive(&list->items, Ring{centre, radius + edge * 0.5f, edge, dark});
    AppendPrimitive(&list->items, Ring{centre, radius + edge + ring * 0.5f, ring, light});
    return;
  }
  // The button's box and its corners grown by the gap, on whole pixels, so that the lines are
  // crisp; each line follows the box's shape at its own distance, the rounded corners too.
  // The button's box as the output shows it: its sides swap under the turn.
  const PixelRect box = viewport.ToPixels({at.x, at.y}, button.size());
  const float button_w = box.w;
  const float button_h = box.h;
  const float w = std::round(button_w + 2.0f * gap);
  const float h = std::round(button_h + 2.0f * gap);
  const PixelRect inner{std::round(centre.x - w * 0.5f), std::round(centre.y - h * 0.5f), w, h};
  const float corner =
      shape == SpriteShape::kRoundedRect ? RoundedCorner(button_w, button_h, viewport) + gap : 0.0f;
  const auto line = [&](float from, float width, Rgba8 colour) {
    const float middle = from + width * 0.5f;
    const RoundedRect grown = Grown(inner, corner, middle);
    AppendPrimitive(&list->items, RoundedRing{grown.rect, grown.corner_radius, width, colour});
  };
  line(0.0f, edge, dark);
  line(edge, ring, light);
}
