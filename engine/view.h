#pragma once

#include "engine/field.h"
#include "engine/geometry.h"

// What a screen of any shape shows of the world. The field (16:9, y from -5 to 5) is fitted
// whole inside the screen and centred on it; on a screen of another shape the world goes on
// beyond two of the field's edges out to the screen's. On a screen taller than wide the field
// is turned a quarter turn, clockwise, so that its long side runs along the screen's long side:
// the world's x then runs down the screen and its y to the right. The safe area is the part of
// the screen that no notch, rounded corner or system bar hides.
//
// Two frames, both in world units and centred on the screen's middle:
// - the world: where the game places everything (balls, and by default every label and
//   button), whatever the screen's shape;
// - the screen: x to the right and y upwards as the player holds the screen. It is the world
//   itself unless the view is turned.
// One transform (ToScreen, ToWorld, OnScreen) carries the turn, for what is drawn, what is
// pressed and what is laid out. A box turns with the field (its width and height swap on the
// screen); texts and pictures are drawn upright wherever the field puts them. What should stand
// upright on the screen whatever the turn (a corner button, a laid-out menu) is given its place
// in the world from its place on the screen: the anchoring below, and screens/layout.h.
struct Insets {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  friend bool operator==(const Insets&, const Insets&) = default;
};

struct View {
  // Half the screen's width and height, in world units along the screen's own sides: the
  // field's own by default.
  Point2 half_size{kFieldHalfWidth, kFieldHalfHeight};
  // How far the safe area's edges stand in from the screen's, in world units, by the screen's
  // own sides.
  Insets safe;
  // The field turned a quarter turn: the screen is taller than wide.
  bool turned = false;
  friend bool operator==(const View&, const View&) = default;
};

// A point of the world on the screen, and back (the screen frame above).
Point2 ToScreen(const View& view, Point2 world);
Point2 ToWorld(const View& view, Point2 on_screen);
// A box's width and height on the screen from its width and height in the world, and back:
// they swap under the turn.
Point2 OnScreen(const View& view, Point2 size);

// A box on the screen, in world units in the screen frame: its left, bottom, right and top.
struct ScreenRect {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float width() const { return right - left; }
  float height() const { return top - bottom; }
  Point2 centre() const { return {(left + right) * 0.5f, (bottom + top) * 0.5f}; }
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};
// The whole screen, its safe area, and the field as the screen shows it.
ScreenRect WholeScreen(const View& view);
ScreenRect SafeArea(const View& view);
ScreenRect FieldOnScreen(const View& view);
// Where a box of the world (its centre and size) stands on the screen.
ScreenRect BoxOnScreen(const View& view, Point2 centre, Point2 size);

// Where an object stands on a screen of any shape. Its place is written for the field, and
// stays there in the field's own view.
// - kField: where the field puts it, turned with the field. Everything the game places (balls,
//   panels, labels) is seen and pressed only on the field.
// - kCover: it covers the whole screen (a backdrop, a panel's shade, the ad card's cover): it
//   stays centred, and its size follows the screen's.
// - kTopLeft ... kBottomRight: it keeps the distance from that corner of the safe area that it
//   has from the field's corner (the way back, the language and the settings buttons), upright
//   on the screen, and so does what it holds.
// - kLaidOut: a layout (screens/layout.h) gives it its place and size for each view; the
//   engine leaves it where the layout put it.
// What the view places (such an object and everything under it) is drawn and pressed beyond
// the field's edges too.
enum class Anchor { kField, kCover, kTopLeft, kTopRight, kBottomLeft, kBottomRight, kLaidOut };

// The corner of the view's safe area that an anchor keeps to, on the screen; the origin for
// the others.
Point2 AnchorPoint(Anchor anchor, const View& view);
// The size of a cover on the view, in the world: the whole screen, rounded up to a tenth of a
// unit so that no edge is left uncovered.
Point2 CoverSize(const View& view);
// Whether a world point lies on the field (its edges included).
bool OnField(float x, float y);
