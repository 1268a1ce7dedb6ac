#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/object.h"
#include "storage/history.h"

// What the progress screen shows of one regime's history.
struct ProgressSummary {
  static constexpr std::size_t kShown = 30;     // results in the chart
  static constexpr std::size_t kTrendRun = 10;  // the last 10 against the 10 before

  bool lower_is_better = true;
  std::size_t count = 0;
  std::vector<float> recent;  // the last kShown results, oldest first
  float best = 0.0f;          // of every row
  // The mean of the last 10 results less the mean of the 10 before; none under 20 rows.
  std::optional<float> trend;
};

// The means of the last kTrendRun results (oldest first) and of the kTrendRun before them;
// none under twice kTrendRun results. Both the trend and the day's choice compare these.
struct TrendMeans {
  double last = 0.0;
  double before = 0.0;
};
std::optional<TrendMeans> TrendMeansOf(std::span<const float> results);

// Times (reaction, attention) are better lower, the speed trainings' points higher, as the
// regime's row keeps its record; lower for a screen that is no regime.
bool LowerIsBetter(std::string_view screen);
ProgressSummary Summarize(std::string_view screen, const History::Rows& rows);

// The values the chart's height spans: the recent results and the best, with a margin.
struct ChartRange {
  float low = 0.0f;
  float high = 1.0f;
};
ChartRange RangeOf(const ProgressSummary& summary);

// The chart as a picture for an image of `size` world units: the axes, the best as a line
// across, the results joined by a line with the newest highlighted, newest on the right.
// Where a value lies on the chart's height, from -0.5 to 0.5 of it, is `ChartHeightOf`.
Picture ChartPicture(const ProgressSummary& summary, const ChartRange& range, Point2 size);
float ChartHeightOf(float value, const ChartRange& range);
// How far the chart's axis stands in from the left edge of a chart `width` wide.
float ChartAxisInset(float width);
