/*
 * Plain coordinate values, zero unless set; points compare exactly, without a tolerance.
 */
#pragma once

// Points in world units.
struct Point2 {
  float x = 0.0f;
  float y = 0.0f;
  friend bool operator==(const Point2&, const Point2&) = default;
};

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};
