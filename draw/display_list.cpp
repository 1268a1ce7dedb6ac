/*
 * Records the items that escape clipping to the field as half-open index runs, and tests items and
 * rectangles for coverage.
 */
#include "draw/display_list.h"

#include <algorithm>

void DrawBeyondField(DisplayList* list, std::size_t first) {
  const std::size_t end = list->items.size();
  if (first >= end) return;
  std::vector<ItemRun>& runs = list->beyond_field;
  if (!runs.empty() && runs.back().end == first) {
    // With a last run of {2, 5}, marking from 5 in a list of 7 gives {2, 7}.
    runs.back().end = end;
  } else {
    runs.push_back({first, end});
  }
}

bool DrawnBeyondField(const DisplayList& list, std::size_t item) {
  return std::any_of(list.beyond_field.begin(), list.beyond_field.end(),
                     [item](const ItemRun& run) { return run.first <= item && item < run.end; });
}

bool Covers(const PixelRect& rect, const PixelRect& area) {
  return rect.x <= area.x && rect.y <= area.y && rect.x + rect.w >= area.x + area.w &&
         rect.y + rect.h >= area.y + area.h;
}
