#pragma once

#include "engine/field.h"
#include "engine/geometry.h"

// What a screen of any shape shows of the world. The field (16:9, y from -5 to 5) is fitted
// whole inside the screen and centred on it; on a screen of another shape the world goes on
// beyond two of the field's edges out to the screen's. The safe area is the part of the
// screen that no notch, rounded corner or system bar hides.
struct Insets {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  friend bool operator==(const Insets&, const Insets&) = default;
};

struct View {
  // Half the screen's width and height, in world units: the field's own by default.
  Point2 half_size{kFieldHalfWidth, kFieldHalfHeight};
  // How far the safe area's edges stand in from the screen's, in world units.
  Insets safe;
  friend bool operator==(const View&, const View&) = default;
};

// Where an object stands on a screen of any shape. Its place is written for the field, and
// stays there in the field's own view.
// - kField: where the field puts it. Everything the game places (balls, panels, labels) is
//   seen and pressed only on the field.
// - kCover: it covers the whole screen (a backdrop, a panel's shade, the ad card's cover): it
//   stays centred, and its size follows the screen's.
// - kTopLeft ... kBottomRight: it keeps the distance from that corner of the safe area that it
//   has from the field's corner (the way back, the language and the settings buttons).
// What the view places (such an object and everything under it) is drawn and pressed beyond
// the field's edges too.
enum class Anchor { kField, kCover, kTopLeft, kTopRight, kBottomLeft, kBottomRight };

// The corner of the view's safe area that an anchor keeps to; the origin for kField and kCover.
Point2 AnchorPoint(Anchor anchor, const View& view);
// The size of a cover on the view: the whole screen, rounded up to a tenth of a unit so that
// no edge is left uncovered.
Point2 CoverSize(const View& view);
// Whether a world point lies on the field (its edges included).
bool OnField(float x, float y);
