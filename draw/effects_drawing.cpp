#include "draw/effects_drawing.h"

#include <algorithm>

#include "draw/display_list_builder.h"
#include "draw/focus_ring.h"
#include "draw/looks.h"
#include "engine/engine.h"

void AppendEffect(const EffectView& view, const Viewport& viewport, std::vector<Primitive>* items) {
  const PixelPoint at = viewport.ToPixels(view.centre);
  const PixelPoint centre{at.x + viewport.ToPixels(view.lift.x),
                          at.y - viewport.ToPixels(view.lift.y)};
  const Rgba8 colour = FinalColour(view.colour);
  if (colour.a == 0) return;
  switch (view.shape) {
    case EffectView::Shape::kDisc:
      AppendPrimitive(items, FilledCircle{centre, viewport.ToPixels(view.radius), colour});
      break;
    case EffectView::Shape::kRing:
      AppendPrimitive(items, Ring{centre, viewport.ToPixels(view.radius),
                                  viewport.ToPixels(view.width), colour});
      break;
    case EffectView::Shape::kText:
      AppendPrimitive(items, TextRun{view.text, centre, viewport.ToPixels(view.text_height),
                                     view.align, colour});
      break;
    case EffectView::Shape::kFrame: {
      // Four bars around the box; bars as wide as half its height fill it.
      // The box as the output shows it: its sides swap under the turn.
      const PixelRect box = viewport.ToPixels(view.centre, view.size);
      const float w = box.w;
      const float h = box.h;
      const float line = std::min(viewport.ToPixels(view.width), h * 0.5f);
      const float left = centre.x - w * 0.5f;
      const float top = centre.y - h * 0.5f;
      AppendPrimitive(items, FilledRect{{left, top, w, line}, 0.0f, colour});
      AppendPrimitive(items, FilledRect{{left, top + h - line, w, line}, 0.0f, colour});
      if (h > 2.0f * line) {
        AppendPrimitive(items, FilledRect{{left, top + line, line, h - 2.0f * line}, 0.0f, colour});
        AppendPrimitive(
            items, FilledRect{{left + w - line, top + line, line, h - 2.0f * line}, 0.0f, colour});
      }
      break;
    }
  }
}

void BuildFrame(const Engine& engine, Presentation& presentation, const Viewport& viewport,
                DisplayList* list) {
  const std::vector<const Object*> order = engine.DrawOrder();
  BuildDisplayList(order, viewport, list,
                   &presentation.Views(engine.real_time(), engine.screen_loads(), order));
  // The keyboard's focus ring last, above the effects too, and whole around a button in a
  // corner of the screen.
  if (const Object* focused = engine.focused()) {
    const std::size_t first = list->items.size();
    AddFocusRing(*focused, viewport, list);
    DrawBeyondField(list, first);
  }
}
