/*
 * Builds polygon outlines of circles and rounded rectangles and cuts polygons into triangles.
 * SidesForRadius decides how fine a curve must be; a circle uses its answer directly, a rounded
 * corner takes a quarter of it through CornerSteps. A rounded rectangle is four arcs joined end to
 * end. Nothing is kept between calls, and the output vectors are cleared first, so a caller can
 * reuse them.
 */
#include "draw/outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kTolerance = 0.25f;  // pixels between a chord and the curve
constexpr int kMinSides = 8;
constexpr int kMaxSides = 720;

// Appends a quarter circle of steps + 1 points, both ends included. Angles grow clockwise on the
// screen because y points down. `steps` must be above 0, as it divides the quarter turn.
void AddArc(PixelPoint centre, float radius, float from, int steps,
            std::vector<PixelPoint>* points) {
  const float step = std::numbers::pi_v<float> * 0.5f / static_cast<float>(steps);
  for (int i = 0; i <= steps; ++i) {
    const float angle = from + step * static_cast<float>(i);
    points->push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
}

// Twice the signed area of the triangle o, a, b: positive when the turn is clockwise on the
// screen.
float Cross(PixelPoint o, PixelPoint a, PixelPoint b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Works for a, b, c in the positive winding. A point on an edge counts as inside.
bool Inside(PixelPoint p, PixelPoint a, PixelPoint b, PixelPoint c) {
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

int SidesForRadius(float radius) {
  // Written as a negation so that a NaN radius also ends here. For radii below half the tolerance
  // the argument of acos would fall under -1.
  if (!(radius > kTolerance)) return kMinSides;
  // A chord of angle a lies r * (1 - cos(a / 2)) inside the circle at its middle.
  const float angle = 2.0f * std::acos(1.0f - kTolerance / radius);
  // A radius of 100 gives an angle of about 0.1414, so 44.4 sides, rounded up to 45.
  const float sides = std::ceil(2.0f * std::numbers::pi_v<float> / angle);
  return std::clamp(static_cast<int>(sides), kMinSides, kMaxSides);
}

void CircleOutline(PixelPoint centre, float radius, std::vector<PixelPoint>* points) {
  points->clear();
  const int sides = SidesForRadius(radius);
  const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(sides);
  // The last point stops one step short of the first; the closing edge is implied.
  for (int i = 0; i < sides; ++i) {
    const float angle = step * static_cast<float>(i);
    points->push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
}

RoundedRect Grown(const PixelRect& rect, float corner_radius, float by) {
  return {{rect.x - by, rect.y - by, rect.w + 2.0f * by, rect.h + 2.0f * by},
          corner_radius > 0.0f ? std::max(corner_radius + by, 0.0f) : 0.0f};
}

int CornerSteps(float radius) { return std::max(SidesForRadius(radius) / 4, 2); }

void RoundedRectOutline(const PixelRect& rect, float corner_radius,
                        std::vector<PixelPoint>* points) {
  // Capped at half the shorter side, so that neighbouring arcs meet without overlapping: a radius
  // of 30 in a 100 by 40 box becomes 20.
  const float r = std::clamp(corner_radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
  if (r <= 0.0f) {
    points->clear();
    *points = {{rect.x, rect.y},
               {rect.x + rect.w, rect.y},
               {rect.x + rect.w, rect.y + rect.h},
               {rect.x, rect.y + rect.h}};
    return;
  }
  RoundedRectOutline(rect, r, CornerSteps(r), points);
}

void RoundedRectOutline(const PixelRect& rect, float corner_radius, int steps,
                        std::vector<PixelPoint>* points) {
  points->clear();
  // The inner max keeps the clamp's upper bound from falling below its lower one when a shrunk
  // rectangle has a negative side.
  const float r = std::clamp(corner_radius, 0.0f, std::max(std::min(rect.w, rect.h), 0.0f) * 0.5f);
  const float left = rect.x + r;
  const float right = rect.x + rect.w - r;
  const float top = rect.y + r;
  const float bottom = rect.y + rect.h - r;
  constexpr float kQuarter = std::numbers::pi_v<float> * 0.5f;
  // Clockwise on the screen: bottom right, bottom left, top left, top right.
  AddArc({right, bottom}, r, 0.0f, steps, points);
  // Each arc starts where the previous one's direction ended, so the straight sides are simply the
  // edges between arcs. The outline has 4 * (steps + 1) points.
  AddArc({left, bottom}, r, kQuarter, steps, points);
  AddArc({left, top}, r, 2.0f * kQuarter, steps, points);
  AddArc({right, top}, r, 3.0f * kQuarter, steps, points);
}

void Triangulate(const std::vector<PixelPoint>& points, std::vector<int>* triangles) {
  triangles->clear();
  const int count = static_cast<int>(points.size());
  if (count < 3) return;
  // Indices of the corners not yet cut off. Only this list is reversed or shortened; `points`
  // stays as it is.
  std::vector<int> left(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) left[static_cast<std::size_t>(i)] = i;
  // Ear clipping works on one winding; reverse the other.
  float area = 0.0f;
  for (int i = 0; i < count; ++i) area += Cross({}, points[i], points[(i + 1) % count]);
  if (area < 0.0f) std::reverse(left.begin(), left.end());

  const auto at = [&](std::size_t i) { return points[static_cast<std::size_t>(left[i])]; };
  // Counts the corners tried in a row without finding an ear. Two full rounds without one end the
  // loop, so a collinear or self-crossing outline cannot keep it running forever.
  std::size_t guard = 0;
  std::size_t i = 0;
  while (left.size() > 3 && guard < 2 * left.size()) {
    const std::size_t n = left.size();
    const std::size_t prev = (i + n - 1) % n;
    const std::size_t next = (i + 1) % n;
    // An ear is a strictly convex corner whose triangle holds none of the other remaining corners.
    bool ear = Cross(at(prev), at(i), at(next)) > 0.0f;
    for (std::size_t k = 0; ear && k < n; ++k) {
      if (k != prev && k != i && k != next && Inside(at(k), at(prev), at(i), at(next))) {
        ear = false;
      }
    }
    if (ear) {
      triangles->insert(triangles->end(), {left[prev], left[i], left[next]});
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
      guard = 0;
      // After the erase, i already names the following corner; the modulo wraps it when the last
      // one was cut.
      i %= left.size();
    } else {
      ++guard;
      i = (i + 1) % n;
    }
  }
  // Three corners left, or a degenerate rest (collinear corners): fan what remains.
  for (std::size_t k = 1; k + 1 < left.size(); ++k) {
    triangles->insert(triangles->end(), {left[0], left[k], left[k + 1]});
  }
}
