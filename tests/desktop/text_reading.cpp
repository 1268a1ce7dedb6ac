/*
 * Works out how legible a text run is by geometry and arithmetic on the display list, without
 * rendering it. Read takes the run's ink box from TextBox, sorts the other primitives into those
 * drawn before and after it by their place in the list, then samples the box point by point, using
 * Bounds and Overlap to discard distant shapes and Covering to test the rest. List order is paint
 * order throughout, so a reordered list gives other results. TextOwners is separate: it rebuilds
 * the runs of each effect and each object and matches them to the list by equality.
 */
#include "tests/desktop/text_reading.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <type_traits>
#include <utility>
#include <variant>

#include "draw/display_list_builder.h"
#include "draw/effects_drawing.h"
#include "engine/object.h"

namespace {

// How finely a text's box is sampled, in pixels.
constexpr float kSampleStep = 2.0f;

// --- Colours as the painters blend them: 8-bit channels, each mixed by the source's alpha.

struct Mixed {
  // Channels run from 0 to 255 but stay fractional, so stacking many layers adds no rounding.
  // There is no alpha, because a mix always ends on an opaque base.
  double r = 0.0;
  double g = 0.0;
  double b = 0.0;
};

// With an alpha of 51, a is 0.2, so a channel of 255 over 0 gives 51. The result is opaque and can
// be the next layer's under.
Mixed Over(const Rgba8& source, const Mixed& under) {
  const double a = source.a / 255.0;
  return {source.r * a + under.r * (1.0 - a), source.g * a + under.g * (1.0 - a),
          source.b * a + under.b * (1.0 - a)};
}

// Drops the alpha, so it suits only the bottom layer, which has nothing behind it.
Mixed Opaque(const Rgba8& colour) { return {double(colour.r), double(colour.g), double(colour.b)}; }

// Relative luminance, from sRGB channels of 0 to 255.
double Luminance(const Mixed& colour) {
  // Undoes the sRGB curve, which is a straight line near black and a power above it; the weights
  // below hold only for linear light. They add up to 1, so white gives 1 and black 0.
  const auto linear = [](double channel) {
    const double s = channel / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

// Symmetric in its arguments: equal colours give 1, and black with white gives 1.05 / 0.05 = 21,
// the highest possible.
double Contrast(const Mixed& a, const Mixed& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// --- Which primitives cover a point.

bool InRoundedRect(const PixelRect& rect, float corner, PixelPoint p) {
  // A rect of negative width or height holds no point and returns here, before the clamps, whose
  // lower bound must not exceed the upper.
  if (p.x < rect.x || p.y < rect.y || p.x > rect.x + rect.w || p.y > rect.y + rect.h) return false;
  if (corner <= 0.0f) return true;
  // The nearest point of the rect inset by the corner radius. Along the straight sides it is
  // within the radius anyway, so only corners are cut: for a corner of 10 at the origin, (2, 2) is
  // measured from (10, 10), 11.3 away, and falls outside. The corner must be at most half the
  // shorter side.
  const float cx = std::clamp(p.x, rect.x + corner, rect.x + rect.w - corner);
  const float cy = std::clamp(p.y, rect.y + corner, rect.y + rect.h - corner);
  return std::hypot(p.x - cx, p.y - cy) <= corner;
}

// Even-odd rule: each edge crossed by a ray going right from the point flips the answer. j trails
// i by one and starts at the last point, which closes the outline. With no points the loop never
// runs and the answer is false.
bool InPolygon(const std::vector<PixelPoint>& points, PixelPoint p) {
  bool inside = false;
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const PixelPoint a = points[i];
    const PixelPoint b = points[j];
    // A horizontal edge fails the first test, so the division never has a zero divisor.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

// The colour a primitive lays on `p`, if it covers it; text lays nothing that a text behind
// it could be read against.
const Rgba8* Covering(const Primitive& primitive, PixelPoint p) {
  // The pointer returned points into the primitive itself and lasts only as long as it does. A
  // fully transparent shape still returns its colour; null means the point is not covered.
  return std::visit(
      [p](const auto& shape) -> const Rgba8* {
        using T = std::decay_t<decltype(shape)>;
        if constexpr (std::is_same_v<T, FilledCircle>) {
          return std::hypot(p.x - shape.centre.x, p.y - shape.centre.y) <= shape.radius
                     ? &shape.colour
                     : nullptr;
        } else if constexpr (std::is_same_v<T, Ring>) {
          const float d = std::hypot(p.x - shape.centre.x, p.y - shape.centre.y);
          // The stroke straddles the radius: radius 10 and width 4 cover distances from 8 to 12.
          return std::abs(d - shape.radius) <= shape.width * 0.5f ? &shape.colour : nullptr;
        } else if constexpr (std::is_same_v<T, RoundedRing>) {
          const float half = shape.width * 0.5f;
          const bool outer = InRoundedRect(Grown(shape.rect, half), shape.corner_radius + half, p);
          // Where the stroke is wider than the rect, the inner rect has a negative size and holds
          // nothing, so the ring counts as solid.
          const bool inner = InRoundedRect(Grown(shape.rect, -half),
                                           std::max(shape.corner_radius - half, 0.0f), p);
          return outer && !inner ? &shape.colour : nullptr;
        } else if constexpr (std::is_same_v<T, FilledRect>) {
          return InRoundedRect(shape.rect, shape.corner_radius, p) ? &shape.colour : nullptr;
        } else if constexpr (std::is_same_v<T, FilledPolygon>) {
          return InPolygon(shape.points, p) ? &shape.colour : nullptr;
        } else {
          return nullptr;
        }
      },
      primitive);
}

bool Inside(const PixelRect& rect, PixelPoint p) {
  return p.x >= rect.x && p.y >= rect.y && p.x <= rect.x + rect.w && p.y <= rect.y + rect.h;
}

}  // namespace

// A negative amount shrinks the rect, and can take its size below zero.
PixelRect Grown(const PixelRect& rect, float by) {
  return {rect.x - by, rect.y - by, rect.w + 2.0f * by, rect.h + 2.0f * by};
}

// A box that holds everything a primitive draws.
PixelRect Bounds(const Primitive& primitive) {
  return std::visit(
      [](const auto& shape) -> PixelRect {
        using T = std::decay_t<decltype(shape)>;
        if constexpr (std::is_same_v<T, FilledCircle>) {
          return {shape.centre.x - shape.radius, shape.centre.y - shape.radius, 2 * shape.radius,
                  2 * shape.radius};
        } else if constexpr (std::is_same_v<T, Ring>) {
          const float r = shape.radius + shape.width * 0.5f;
          return {shape.centre.x - r, shape.centre.y - r, 2 * r, 2 * r};
        } else if constexpr (std::is_same_v<T, RoundedRing>) {
          return Grown(shape.rect, shape.width * 0.5f);
        } else if constexpr (std::is_same_v<T, FilledRect>) {
          return shape.rect;
        } else if constexpr (std::is_same_v<T, FilledPolygon>) {
          // The box starts at the first point, so a polygon needs at least one.
          PixelRect box{shape.points.front().x, shape.points.front().y, 0, 0};
          float right = box.x;
          float bottom = box.y;
          for (const PixelPoint point : shape.points) {
            box.x = std::min(box.x, point.x);
            box.y = std::min(box.y, point.y);
            right = std::max(right, point.x);
            bottom = std::max(bottom, point.y);
          }
          return {box.x, box.y, right - box.x, bottom - box.y};
        } else {
          return {};
        }
      },
      primitive);
}

// Boxes that only touch at an edge count as meeting.
bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

PixelRect TextBox(const TextRun& run, FontMeasure& font, float pixels_per_unit) {
  // The font is measured in game units, so the height is converted to them and the width back to
  // pixels.
  const float units = run.pixel_height / pixels_per_unit;
  const float width = font.Width(run.text, units) * pixels_per_unit;
  float left = run.anchor.x - width * 0.5f;
  if (run.align == Align::kLeft) left = run.anchor.x;
  if (run.align == Align::kRight) left = run.anchor.x - width;
  const FontMeasure::Ink ink = font.InkOf(run.text);
  const float top = run.anchor.y - run.pixel_height * 0.5f;
  // The ink's top and bottom are fractions of the line's height, counted from its top. A 20 pixel
  // run anchored at y 100 has its line from 90; ink from 0.2 to 0.8 gives a box from 94, 12 high.
  return {left, top + ink.top * run.pixel_height, width, (ink.bottom - ink.top) * run.pixel_height};
}

// The index must be that of a text run, or std::get throws.
Reading Read(const DisplayList& list, std::size_t index, FontMeasure& font, float pixels_per_unit) {
  const TextRun& run = std::get<TextRun>(list.items[index]);
  Reading reading;
  reading.font = run.pixel_height / font.LinePerEm();
  const PixelRect box = TextBox(run, font, pixels_per_unit);
  // What is drawn under the text, and what over it.
  std::vector<std::size_t> under;
  std::vector<std::size_t> over;
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    if (i == index || std::holds_alternative<TextRun>(list.items[i])) continue;
    // Both lists stay in ascending index, which the blending below relies on.
    if (Overlap(Bounds(list.items[i]), box)) (i < index ? under : over).push_back(i);
  }
  // Two samples at least, so both edges are tested and the divisor columns - 1 is never zero. A
  // box 9 wide gets ceil(4.5) + 1 = 6 columns, 1.8 pixels apart.
  const int columns = std::max(2, static_cast<int>(std::ceil(box.w / kSampleStep)) + 1);
  const int rows = std::max(2, static_cast<int>(std::ceil(box.h / kSampleStep)) + 1);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const PixelPoint p{
          box.x + box.w * static_cast<float>(column) / static_cast<float>(columns - 1),
          box.y + box.h * static_cast<float>(row) / static_cast<float>(rows - 1)};
      if (!Inside(list.field, p)) continue;  // clipped away
      // Where anything is drawn over the text (a panel's shade, the ad card, an effect passing
      // by), the text is not read against what lies behind it.
      const bool covered = std::any_of(over.begin(), over.end(), [&](std::size_t i) {
        const Rgba8* colour = Covering(list.items[i], p);
        // A shape with zero alpha changes nothing, so it does not hide the text.
        return colour && colour->a > 0;
      });
      if (covered) continue;
      // Starts from the bars' colour and lays each covering primitive on it from the bottom up.
      Mixed behind = Opaque(list.bars);
      for (const std::size_t i : under) {
        if (const Rgba8* colour = Covering(list.items[i], p)) behind = Over(*colour, behind);
      }
      // The text's own alpha counts: a half transparent run is mixed with what is behind it first,
      // which lowers its contrast.
      const Mixed text = Over(run.colour, behind);
      reading.seen = true;
      reading.contrast = std::min(reading.contrast, Contrast(text, behind));
    }
  }
  // If no sample was seen, contrast keeps its initial 100, so check seen before trusting it.
  return reading;
}

namespace {

// Floats are compared exactly, so runs match only if built with the same viewport as the list.
bool SameRun(const TextRun& a, const TextRun& b) {
  return a.text == b.text && a.anchor.x == b.anchor.x && a.anchor.y == b.anchor.y &&
         a.pixel_height == b.pixel_height && a.align == b.align && a.colour == b.colour;
}

}  // namespace

// Whose each text run of the list is: an effect's, when it is one of the text runs that the
// presentation's views make (wherever the list puts the effects among the objects), else the
// path of the object whose own list holds it. Each run of either is matched once.
std::vector<std::string> TextOwners(const std::vector<const Object*>& order,
                                    const std::vector<EffectView>& effects, const DisplayList& list,
                                    const Viewport& viewport) {
  std::vector<TextRun> effect_runs;
  std::vector<Primitive> drawn;
  for (const EffectView& effect : effects) {
    if (effect.shape != EffectView::Shape::kText) continue;
    // The vector is reused, and runs left from the previous effect would be collected twice.
    drawn.clear();
    AppendEffect(effect, viewport, &drawn);
    for (const Primitive& item : drawn) {
      if (const auto* run = std::get_if<TextRun>(&item)) effect_runs.push_back(*run);
    }
  }
  std::vector<std::pair<TextRun, std::string>> object_runs;
  DisplayList one;
  for (const Object* object : order) {
    // Each object is built alone, so every run that comes out can be credited to it.
    BuildDisplayList({object}, viewport, &one);
    for (const Primitive& item : one.items) {
      if (const auto* run = std::get_if<TextRun>(&item))
        object_runs.push_back({*run, object->Path()});
    }
  }
  // Marks used runs, so that two identical texts in the list need two sources.
  std::vector<bool> effect_used(effect_runs.size(), false);
  std::vector<bool> object_used(object_runs.size(), false);
  std::vector<std::string> owners(list.items.size());
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const auto* run = std::get_if<TextRun>(&list.items[i]);
    if (!run) continue;
    // Stays if neither search matches; entries that are not text keep an empty string.
    owners[i] = "a text of nothing known";
    bool found = false;
    for (std::size_t e = 0; e < effect_runs.size() && !found; ++e) {
      if (effect_used[e] || !SameRun(*run, effect_runs[e])) continue;
      effect_used[e] = found = true;
      owners[i] = kAnEffect;
    }
    // Skipped once an effect has matched, so effects win over objects with an identical run.
    for (std::size_t o = 0; o < object_runs.size() && !found; ++o) {
      if (object_used[o] || !SameRun(*run, object_runs[o].first)) continue;
      object_used[o] = found = true;
      owners[i] = object_runs[o].second;
    }
  }
  return owners;
}

// Precision counts significant digits here: 12.345 gives 12.3, and 4.5 stays 4.5.
std::string Format(double value) {
  std::ostringstream out;
  out.precision(3);
  out << value;
  return out.str();
}
