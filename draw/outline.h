#pragma once

#include <vector>

#include "draw/viewport.h"

// Outlines of the round primitives as polygons, for backends that fill only triangles.
// Points go clockwise on the screen (y downwards), and no chord strays more than a quarter
// of a pixel from the true curve.

// How many sides a polygon needs to stand for a circle of that radius in pixels.
int SidesForRadius(float radius);
// Replaces `points` with the outline.
void CircleOutline(PixelPoint centre, float radius, std::vector<PixelPoint>* points);
void RoundedRectOutline(const PixelRect& rect, float corner_radius,
                        std::vector<PixelPoint>* points);
// A rectangle with its corners' radius (0: square corners).
struct RoundedRect {
  PixelRect rect;
  float corner_radius = 0.0f;
};
// The rectangle grown by `by` on every side (shrunk, for a negative `by`), its rounded corners
// grown alike (never below 0), its square ones kept square: the outline at distance `by`.
RoundedRect Grown(const PixelRect& rect, float corner_radius, float by);

// How many steps a quarter circle of that radius needs.
int CornerSteps(float radius);
// The same with `steps` steps to each corner, whatever its radius (0 too: each corner is then
// that many points in one place), so that outlines of one rectangle grown by different
// distances have corners that line up one to one.
void RoundedRectOutline(const PixelRect& rect, float corner_radius, int steps,
                        std::vector<PixelPoint>* points);

// Triangles that fill a simple polygon, convex or not, as triples of indices into `points`;
// replaces `triangles`. A polygon with fewer than three corners gives none.
void Triangulate(const std::vector<PixelPoint>& points, std::vector<int>* triangles);
