#pragma once

#include "engine/field.h"
#include "engine/fields.h"
#include "engine/view.h"

// A point or a box on the output, in pixels: x to the right, y downwards.
struct PixelPoint {
  float x = 0.0f;
  float y = 0.0f;
};

struct PixelRect {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;
};

// How far in from the output's edges its safe area starts, in pixels.
struct PixelInsets {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
};

// The 16:9 field fitted into an output of any shape and centred on it, turned a quarter turn
// when the output is taller than wide, so that its long side runs along the output's long side;
// beyond it, on two sides, the output shows more of the world (engine/view.h). Maps world units
// (y upwards) to pixels and back, the turn included: the one transform that the drawing, the
// window's and the page's input and the engine's view all go through.
class Viewport {
 public:
  Viewport(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // The field, in whole pixels, as the output shows it (taller than wide when turned).
  const PixelRect& field() const { return field_; }
  float pixels_per_unit() const { return scale_; }
  bool turned() const { return turned_; }

  PixelPoint ToPixels(Point2 world) const;
  float ToPixels(float length) const { return length * scale_; }
  // A box of the world, its centre and its size, on the output: its sides swap under the turn.
  PixelRect ToPixels(Point2 centre, Point2 size) const;
  Point2 ToWorld(PixelPoint pixel) const;
  // The engine's view of the whole output, its safe area `safe` pixels in from its edges. An
  // output of the field's own shape gives the field's own view.
  View ToView(const PixelInsets& safe = {}) const;

 private:
  int width_;
  int height_;
  bool turned_;
  PixelRect field_;
  float scale_;
};
