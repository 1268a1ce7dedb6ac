#pragma once

#include <cstddef>

#include "draw/display_list.h"

// A frame's backdrop: the colour under everything. The list's leading opaque rectangles that
// cover the whole output as they are drawn (beyond the field, or clipped to a field as large
// as the output) are the backdrop; a painter clears the output to its colour, which costs the
// rasteriser far less than filling a rectangle as large as the output, and draws the
// primitives from `first` on.
struct Backdrop {
  Rgba8 colour;           // the bars' colour when nothing covers the output
  std::size_t first = 0;  // the first primitive drawn over the backdrop
};

Backdrop BackdropOf(const DisplayList& list);
