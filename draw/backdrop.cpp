#include "draw/backdrop.h"

#include <variant>

namespace {

bool CoversField(const FilledRect& shape, const PixelRect& field) {
  return shape.corner_radius <= 0.0f && shape.colour.a == 255 && shape.rect.x <= field.x &&
         shape.rect.y <= field.y && shape.rect.x + shape.rect.w >= field.x + field.w &&
         shape.rect.y + shape.rect.h >= field.y + field.h;
}

}  // namespace

Backdrop BackdropOf(const DisplayList& list) {
  Backdrop backdrop{list.bars, 0};
  while (backdrop.first < list.items.size()) {
    const auto* rect = std::get_if<FilledRect>(&list.items[backdrop.first]);
    if (!rect || !CoversField(*rect, list.field)) break;
    backdrop.colour = rect->colour;
    ++backdrop.first;
  }
  return backdrop;
}
