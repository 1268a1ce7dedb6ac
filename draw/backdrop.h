#pragma once

#include <cstddef>

#include "draw/display_list.h"

// A frame's backdrop: the colour under everything on the field. The list's leading opaque
// rectangles that cover the whole field are the backdrop; a painter clears the field to its
// colour, which costs the rasteriser far less than filling a rectangle as large as the output,
// and draws the primitives from `first` on.
struct Backdrop {
  Rgba8 colour;           // the bars' colour when nothing covers the field
  std::size_t first = 0;  // the first primitive drawn over the backdrop
};

Backdrop BackdropOf(const DisplayList& list);
