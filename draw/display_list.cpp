#include "draw/display_list.h"

void DrawBeyondField(DisplayList* list, std::size_t first) {
  const std::size_t end = list->items.size();
  if (first >= end) return;
  std::vector<ItemRun>& runs = list->beyond_field;
  if (!runs.empty() && runs.back().end == first) {
    runs.back().end = end;
  } else {
    runs.push_back({first, end});
  }
}
