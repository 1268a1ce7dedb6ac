/*
 * Checks the outlines of circles and rounded rectangles, and the triangles that fill an outline.
 * Triangulate turns a list of points into indices, three to a triangle, and Area adds those
 * triangles up to compare with the exact area of the shape.
 */
#include "draw/outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Each triangle adds its absolute area, so winding does not matter and overlapping triangles make
// the sum too large instead of cancelling out.
float Area(const std::vector<PixelPoint>& points, const std::vector<int>& triangles) {
  float area = 0.0f;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const PixelPoint a = points[static_cast<std::size_t>(triangles[i])];
    const PixelPoint b = points[static_cast<std::size_t>(triangles[i + 1])];
    const PixelPoint c = points[static_cast<std::size_t>(triangles[i + 2])];
    area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
  }
  return area;
}

TEST(Outline, CircleChordsStayWithinAQuarterPixel) {
  std::vector<PixelPoint> points;
  for (const float radius : {2.0f, 30.0f, 160.0f, 900.0f}) {
    CircleOutline({100.0f, 50.0f}, radius, &points);
    ASSERT_GE(points.size(), 8u);
    for (std::size_t i = 0; i < points.size(); ++i) {
      const PixelPoint a = points[i];
      const PixelPoint b = points[(i + 1) % points.size()];
      EXPECT_NEAR(std::hypot(a.x - 100.0f, a.y - 50.0f), radius, radius * 1e-5f);
      // A chord is farthest from its circle at its middle. For radius 900 a quarter of a pixel
      // takes about 134 points, so the count has to grow with the radius.
      const float middle = std::hypot((a.x + b.x) * 0.5f - 100.0f, (a.y + b.y) * 0.5f - 50.0f);
      EXPECT_LE(radius - middle, 0.2501f) << "radius " << radius;
    }
  }
}

TEST(Outline, RoundedRectStaysInItsBoxAndClampsItsCorners) {
  std::vector<PixelPoint> points;
  const PixelRect rect{10.0f, 20.0f, 200.0f, 60.0f};
  for (const float corner : {0.0f, 12.0f, 500.0f}) {
    RoundedRectOutline(rect, corner, &points);
    std::vector<int> triangles;
    Triangulate(points, &triangles);
    // A corner cannot exceed half the shorter side, 60 / 2, so 500 acts as 30.
    const float r = std::min(corner, 30.0f);
    // Each rounded corner loses a square of r less a quarter circle. For r = 30 that leaves about
    // 11227 of 12000.
    const float expected = rect.w * rect.h - (4.0f - 3.14159265f) * r * r;
    EXPECT_NEAR(Area(points, triangles), expected, expected * 0.01f) << "corner " << corner;
    for (const PixelPoint p : points) {
      EXPECT_GE(p.x, rect.x - 1e-3f);
      EXPECT_LE(p.x, rect.x + rect.w + 1e-3f);
      EXPECT_GE(p.y, rect.y - 1e-3f);
      EXPECT_LE(p.y, rect.y + rect.h + 1e-3f);
    }
  }
}

TEST(Outline, TriangulatesConcavePolygonsOfEitherWinding) {
  // An L shape: area 3 squares of 10.
  std::vector<PixelPoint> shape{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
  std::vector<int> triangles;
  for (int pass = 0; pass < 2; ++pass) {
    Triangulate(shape, &triangles);
    // Six corners give four triangles, so twelve indices.
    EXPECT_EQ(triangles.size(), 12u);
    EXPECT_FLOAT_EQ(Area(shape, triangles), 300.0f);
    std::reverse(shape.begin(), shape.end());
  }
  // The vector still holds the previous triangles, so this also checks that too few points empty
  // it.
  Triangulate({{0, 0}, {1, 1}}, &triangles);
  EXPECT_TRUE(triangles.empty());
}

}  // namespace
