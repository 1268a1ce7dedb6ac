/*
 * Compares colours by squared distance: one channel off by 0.001 already makes them differ.
 */
#include "engine/colour.h"

bool operator==(const Colour& left, const Colour& right) {
  const float dr = left.r - right.r;
  const float dg = left.g - right.g;
  const float db = left.b - right.b;
  const float da = left.a - right.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}
