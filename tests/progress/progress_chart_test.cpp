// What the progress screen computes of a regime's rows: the best by the regime's direction,
// the last 30 results, the trend of the last 10 against the 10 before, the chart's height.

#include "progress/progress_chart.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

History::Rows RowsOf(const std::string& screen, const std::vector<float>& results) {
  History::Rows rows;
  for (const float result : results) rows.push_back({screen, 0, result, 0, 0});
  return rows;
}

// 1, 2, ..., n.
std::vector<float> Counting(int n) {
  std::vector<float> values;
  for (int i = 1; i <= n; ++i) values.push_back(static_cast<float>(i));
  return values;
}

TEST(ProgressChartTest, SummariesByDirectionCountAndTrend) {
  struct Case {
    const char* screen;
    std::vector<float> results;
    bool lower_is_better;
    float best;
    std::size_t recent;
    std::optional<float> trend;
  };
  std::vector<float> flat(25, 0.3f);
  const std::vector<Case> cases{
      {"Reaction_1", {0.4f, 0.25f, 0.3f}, true, 0.25f, 3, std::nullopt},
      {"Attention_6", {12.0f, 9.5f}, true, 9.5f, 2, std::nullopt},
      {"Speed_2", {3.0f, 8.0f, 5.0f}, false, 8.0f, 3, std::nullopt},
      // 19 rows: no trend yet; 20: the mean of 11..20 less that of 1..10.
      {"Speed_1", Counting(19), false, 19.0f, 19, std::nullopt},
      {"Speed_1", Counting(20), false, 20.0f, 20, 10.0f},
      // Only the last 20 count for the trend, the last 30 for the chart; the best is of all.
      {"Reaction_2", Counting(45), true, 1.0f, 30, 10.0f},
      {"Reaction_3", flat, true, 0.3f, 25, 0.0f},
  };
  for (const Case& c : cases) {
    const ProgressSummary summary = Summarize(c.screen, RowsOf(c.screen, c.results));
    EXPECT_EQ(summary.lower_is_better, c.lower_is_better) << c.screen;
    EXPECT_EQ(summary.count, c.results.size()) << c.screen;
    EXPECT_EQ(summary.best, c.best) << c.screen;
    ASSERT_EQ(summary.recent.size(), c.recent) << c.screen;
    EXPECT_EQ(summary.recent.back(), c.results.back()) << c.screen;
    ASSERT_EQ(summary.trend.has_value(), c.trend.has_value()) << c.screen << c.results.size();
    if (c.trend) {
      EXPECT_FLOAT_EQ(*summary.trend, *c.trend) << c.screen;
    }
  }
}

TEST(ProgressChartTest, TheRangeHoldsEveryShownResultAndTheBest) {
  ProgressSummary summary = Summarize("Speed_1", RowsOf("Speed_1", {40.0f, 10.0f, 20.0f}));
  ChartRange range = RangeOf(summary);
  EXPECT_LT(range.low, 10.0f);
  EXPECT_GT(range.high, 40.0f);
  // The best, far below the last 30, still lies on the chart.
  std::vector<float> results{0.1f};
  for (int i = 0; i < 30; ++i) results.push_back(0.5f);
  summary = Summarize("Reaction_1", RowsOf("Reaction_1", results));
  range = RangeOf(summary);
  EXPECT_GE(ChartHeightOf(0.1f, range), -0.5f);
  EXPECT_LE(ChartHeightOf(0.5f, range), 0.5f);
  EXPECT_LT(ChartHeightOf(0.1f, range), ChartHeightOf(0.5f, range));
  // A flat history still has height, its values in the middle.
  summary = Summarize("Speed_3", RowsOf("Speed_3", {0.0f, 0.0f}));
  range = RangeOf(summary);
  EXPECT_LT(range.low, range.high);
  EXPECT_FLOAT_EQ(ChartHeightOf(0.0f, range), 0.0f);
}

TEST(ProgressChartTest, TheNewestResultIsHighlightedAtTheRight) {
  const ProgressSummary summary = Summarize("Speed_1", RowsOf("Speed_1", {1.0f, 5.0f, 3.0f}));
  const Picture chart = ChartPicture(summary, RangeOf(summary), {10.0f, 4.0f});
  // Two axes, the best line, two joining lines, two dots, and the newest's ring and dot.
  ASSERT_EQ(chart.shapes.size(), 9u);
  const PictureShape& newest = chart.shapes.back();
  EXPECT_EQ(newest.kind, PictureShape::Kind::kCircle);
  float rightmost = -1.0f;
  for (const PictureShape& shape : chart.shapes) {
    if (shape.kind == PictureShape::Kind::kCircle && &shape != &newest) {
      rightmost = std::max(rightmost, shape.points.front().x);
    }
  }
  EXPECT_GT(newest.points.front().x, rightmost);
  EXPECT_LE(newest.points.front().x, 0.5f);
  // The joining lines go clockwise, as the painter wants polygons.
  for (const PictureShape& shape : chart.shapes) {
    if (shape.kind != PictureShape::Kind::kPolygon) continue;
    float area = 0.0f;
    for (std::size_t i = 0; i < shape.points.size(); ++i) {
      const Point2 a = shape.points[i];
      const Point2 b = shape.points[(i + 1) % shape.points.size()];
      area += a.x * b.y - b.x * a.y;
    }
    EXPECT_LT(area, 0.0f);
  }
  // Without rows, only the axes.
  EXPECT_EQ(ChartPicture(Summarize("Speed_1", {}), {}, {10.0f, 4.0f}).shapes.size(), 2u);
}

}  // namespace
