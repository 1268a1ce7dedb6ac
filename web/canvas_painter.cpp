/*
 * Turns a display list into calls to canvas.js, which does the drawing. PaintCanvas begins the
 * canvas with the backdrop's colour, then walks the list in runs that are either clipped to the
 * field or not, and DrawPrimitive picks the one call that fits each item's type. The begin call
 * has to come first, and the order of the items decides what covers what, as later shapes paint
 * over earlier ones.
 */
#include "web/canvas_painter.h"

#include <cstdint>
#include <type_traits>
#include <variant>

#include "draw/backdrop.h"

// The drawing calls of web/canvas.js. Colours come packed as 0xRRGGBBAA.
extern "C" {
void sharik_canvas_begin(int width, int height, std::uint32_t backdrop);
void sharik_canvas_clip(float x, float y, float w, float h);
void sharik_canvas_unclip();
void sharik_canvas_circle(float x, float y, float radius, std::uint32_t colour);
void sharik_canvas_ring(float x, float y, float radius, float width, std::uint32_t colour);
void sharik_canvas_rect(float x, float y, float w, float h, float corner_radius,
                        std::uint32_t colour);
void sharik_canvas_rounded_ring(float x, float y, float w, float h, float corner_radius,
                                float width, std::uint32_t colour);
void sharik_canvas_polygon(const PixelPoint* points, int count, std::uint32_t colour);
void sharik_canvas_text(const char* text, float x, float y, float line_height, int align,
                        std::uint32_t colour);
}

namespace {

// Red goes in the top byte and alpha in the lowest: 0x12, 0x34, 0x56, 0x78 pack to 0x12345678. The
// cast comes before the shift because 255 << 24 does not fit a signed int.
std::uint32_t Packed(Rgba8 colour) {
  return static_cast<std::uint32_t>(colour.r) << 24 | static_cast<std::uint32_t>(colour.g) << 16 |
         static_cast<std::uint32_t>(colour.b) << 8 | colour.a;
}

// Left, centre and right as web/canvas.js numbers them.
int AlignNumber(Align align) {
  switch (align) {
    case Align::kLeft:
      return 0;
    case Align::kCentre:
      return 1;
    case Align::kRight:
      return 2;
  }
  return 1;
}

void DrawPrimitive(const Primitive& item) {
  std::visit(
      [](const auto& shape) {
        using T = std::decay_t<decltype(shape)>;
        // A fully transparent shape would change no pixel, so its call is spared. This needs every
        // primitive type to have a colour.
        if (shape.colour.a == 0) return;
        if constexpr (std::is_same_v<T, FilledCircle>) {
          sharik_canvas_circle(shape.centre.x, shape.centre.y, shape.radius, Packed(shape.colour));
        } else if constexpr (std::is_same_v<T, Ring>) {
          sharik_canvas_ring(shape.centre.x, shape.centre.y, shape.radius, shape.width,
                             Packed(shape.colour));
        } else if constexpr (std::is_same_v<T, RoundedRing>) {
          sharik_canvas_rounded_ring(shape.rect.x, shape.rect.y, shape.rect.w, shape.rect.h,
                                     shape.corner_radius, shape.width, Packed(shape.colour));
        } else if constexpr (std::is_same_v<T, FilledRect>) {
          sharik_canvas_rect(shape.rect.x, shape.rect.y, shape.rect.w, shape.rect.h,
                             shape.corner_radius, Packed(shape.colour));
        } else if constexpr (std::is_same_v<T, FilledPolygon>) {
          sharik_canvas_polygon(shape.points.data(), static_cast<int>(shape.points.size()),
                                Packed(shape.colour));
        } else {
          // Labels take whatever type is left, so a new primitive without these fields fails to
          // compile here.
          sharik_canvas_text(shape.text.c_str(), shape.anchor.x, shape.anchor.y, shape.pixel_height,
                             AlignNumber(shape.align), Packed(shape.colour));
        }
      },
      item);
}

}  // namespace

// The polygon call passes a count of points, not floats: 3 points are read as 6 floats with no
// padding between.
static_assert(sizeof(PixelPoint) == 2 * sizeof(float), "canvas.js reads points as float pairs");

void PaintCanvas(const DisplayList& list, int width, int height) {
  const Backdrop backdrop = BackdropOf(list);
  sharik_canvas_begin(width, height, Packed(backdrop.colour));
  ForEachClipRun(list, backdrop.first, [&list](std::size_t first, std::size_t end, bool clipped) {
    if (clipped) sharik_canvas_clip(list.field.x, list.field.y, list.field.w, list.field.h);
    for (std::size_t i = first; i < end; ++i) DrawPrimitive(list.items[i]);
    // Undone after each clipped run, or the next unclipped one would be cut to the field too.
    if (clipped) sharik_canvas_unclip();
  });
}
