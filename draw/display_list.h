#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "draw/viewport.h"
#include "engine/object.h"

// A final colour: red, green, blue and alpha from 0 to 255, alpha not premultiplied.
struct Rgba8 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;
  bool operator==(const Rgba8&) const = default;
};

// The primitives of a frame, in pixels, back to front.
struct FilledCircle {
  PixelPoint centre;
  float radius = 0.0f;
  Rgba8 colour;
};

// A circle's outline `width` wide, centred on `radius`.
struct Ring {
  PixelPoint centre;
  float radius = 0.0f;
  float width = 0.0f;
  Rgba8 colour;
};

// The outline of a rectangle, `width` wide, centred on the rectangle's edge; with a corner
// radius above 0 (the edge's own), its corners are rounded.
struct RoundedRing {
  PixelRect rect;
  float corner_radius = 0.0f;
  float width = 0.0f;
  Rgba8 colour;
};

// A rectangle; with a corner radius above 0, its corners are rounded.
struct FilledRect {
  PixelRect rect;
  float corner_radius = 0.0f;
  Rgba8 colour;
};

// A simple polygon (convex or not), its corners in order.
struct FilledPolygon {
  std::vector<PixelPoint> points;
  Rgba8 colour;
};

// One line of text. `anchor` is where the line starts, is centred or ends (by `align`),
// at the middle of the line's height; `pixel_height` is the height of a line.
struct TextRun {
  std::string text;
  PixelPoint anchor;
  float pixel_height = 0.0f;
  Align align = Align::kCentre;
  Rgba8 colour;
};

using Primitive = std::variant<FilledCircle, Ring, RoundedRing, FilledRect, FilledPolygon, TextRun>;

// Appends a primitive, constructed in its place: moving a variant into the list trips GCC 12's
// false "may be used uninitialized" warnings.
template <class T>
void AppendPrimitive(std::vector<Primitive>* items, T primitive) {
  std::get<T>(items->emplace_back(std::in_place_type<T>)) = std::move(primitive);
}

// A run of a frame's primitives, from `first` up to `end`.
struct ItemRun {
  std::size_t first = 0;
  std::size_t end = 0;
  friend bool operator==(const ItemRun&, const ItemRun&) = default;
};

// A frame: the bars' colour fills the output, then the primitives are drawn in order. What
// the game places is seen only on the field: every primitive is clipped to the field but for
// the runs in `beyond_field`, which draw what the view places (engine/view.h: the covers, the
// corner buttons, the keyboard's focus ring) over the whole output.
struct DisplayList {
  Rgba8 bars;
  PixelRect output;
  PixelRect field;
  std::vector<Primitive> items;
  std::vector<ItemRun> beyond_field;  // in order, apart, none empty
};

// Marks the items from `first` to the list's end as drawn beyond the field (joined to the
// run before when they follow it).
void DrawBeyondField(DisplayList* list, std::size_t first);
// Whether the list's item `item` is drawn beyond the field (in one of its runs).
bool DrawnBeyondField(const DisplayList& list, std::size_t item);
// Whether `rect` covers the whole of `area`.
bool Covers(const PixelRect& rect, const PixelRect& area);

// Calls draw(first, end, clipped) for the list's items from `from` on, in order, a run at a
// time: `clipped` says whether the run is clipped to the field.
template <class Draw>
void ForEachClipRun(const DisplayList& list, std::size_t from, Draw draw) {
  std::size_t at = from;
  for (const ItemRun& run : list.beyond_field) {
    if (run.end <= at) continue;
    if (run.first > at) draw(at, run.first, true);
    at = std::max(at, run.first);
    draw(at, run.end, false);
    at = run.end;
  }
  if (at < list.items.size()) draw(at, list.items.size(), true);
}
