#pragma once

// How the readability and fit tests read the texts of a frame as the front ends build it: each
// text run measured in the game's font (tests/desktop/font_measure.h) and against the
// primitives drawn under its box, the field's backdrop or the bars where none is, with the
// colours mixed as the painters blend them; and whose each text run is.

#include <cstddef>
#include <string>
#include <vector>

#include "draw/display_list.h"
#include "draw/viewport.h"
#include "feedback/effect_views.h"
#include "tests/desktop/font_measure.h"

// What a text must reach to be read at arm's length on a phone: a font of 12 CSS pixels, and
// 4.5 : 1 against what lies behind it (3 : 1 from a font of 18 pixels).
inline constexpr float kSmallestFont = 12.0f;
inline constexpr float kLargeFont = 18.0f;
inline constexpr double kBodyContrast = 4.5;
inline constexpr double kLargeContrast = 3.0;
inline double ContrastNeeded(float font) {
  return font >= kLargeFont ? kLargeContrast : kBodyContrast;
}

// A figure for a failure's message, to three places.
std::string Format(double value);

// One text run against what lies under it.
struct Reading {
  bool seen = false;        // some of the text's box is not covered by what is drawn later
  float font = 0.0f;        // CSS pixels
  double contrast = 100.0;  // the lowest over the text's box where it is seen
};

// The box of a run's ink, in the output's pixels, on an output of `pixels_per_unit`.
PixelRect TextBox(const TextRun& run, FontMeasure& font, float pixels_per_unit);
// The run `index` of the list: its font in the output's pixels, and the lowest contrast over
// its box where it is seen.
Reading Read(const DisplayList& list, std::size_t index, FontMeasure& font, float pixels_per_unit);

// A box that holds everything a primitive draws; whether two boxes meet; a box grown on every
// side.
PixelRect Bounds(const Primitive& primitive);
bool Overlap(const PixelRect& a, const PixelRect& b);
PixelRect Grown(const PixelRect& rect, float by);

inline constexpr const char* kAnEffect = "an effect";
// Whose each text run of the list is: an effect's (kAnEffect), when it is one of the text runs
// that the presentation's views make (wherever the list puts the effects among the objects),
// else the path of the object whose own list holds it. Each run of either is matched once.
std::vector<std::string> TextOwners(const std::vector<const Object*>& order,
                                    const std::vector<EffectView>& effects, const DisplayList& list,
                                    const Viewport& viewport);
