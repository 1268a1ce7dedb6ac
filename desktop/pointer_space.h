#pragma once

#include "draw/viewport.h"

// Where a point of the window or of the touch screen lands in the world, for the output as it
// is now: SDL gives the mouse in window coordinates, which on a high-density screen are fewer
// than the output's pixels, and fingers as shares of the window from 0 to 1.
struct PointerSpace {
  Viewport viewport{1, 1};
  float output_per_window_x = 1.0f;
  float output_per_window_y = 1.0f;

  Point2 FromWindow(float x, float y) const {
    return viewport.ToWorld({x * output_per_window_x, y * output_per_window_y});
  }
  Point2 FromTouch(float share_x, float share_y) const {
    return viewport.ToWorld({share_x * static_cast<float>(viewport.width()),
                             share_y * static_cast<float>(viewport.height())});
  }
};
