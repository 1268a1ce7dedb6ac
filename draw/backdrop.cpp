/*
 * Walks the list from its start, taking in plain opaque rectangles until an item could leave
 * something beneath it showing.
 */
#include "draw/backdrop.h"

#include <variant>

namespace {

bool CoversOutput(const DisplayList& list, std::size_t item, const FilledRect& shape) {
  if (shape.corner_radius > 0.0f || shape.colour.a != 255) return false;
  if (!Covers(shape.rect, list.output)) return false;
  return DrawnBeyondField(list, item) || Covers(list.field, list.output);
}

}  // namespace

Backdrop BackdropOf(const DisplayList& list) {
  Backdrop backdrop{list.bars, 0};
  while (backdrop.first < list.items.size()) {
    const auto* rect = std::get_if<FilledRect>(&list.items[backdrop.first]);
    if (!rect || !CoversOutput(list, backdrop.first, *rect)) break;
    // A later cover hides the earlier: two in a row give the second's colour and `first` 2.
    backdrop.colour = rect->colour;
    ++backdrop.first;
  }
  return backdrop;
}
