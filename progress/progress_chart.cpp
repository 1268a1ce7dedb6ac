/*
 * Condenses a regime's history into a summary and draws it as a picture. Summarize picks the best,
 * the recent results and the trend; RangeOf turns these into the span of values that ChartHeightOf
 * maps onto the plot; ChartPicture places the shapes with it. The range given to ChartPicture
 * should come from the same summary, or points can land outside the plot.
 */
#include "progress/progress_chart.h"

#include <algorithm>
#include <cmath>

#include "progress/regimes.h"

namespace {

using Kind = PictureShape::Kind;

constexpr Colour kAxis{176.0f, 188.0f, 210.0f, 1.0f};
constexpr Colour kBestLine{120.0f, 200.0f, 140.0f, 1.0f};
constexpr Colour kResultLine{120.0f, 170.0f, 240.0f, 1.0f};
constexpr Colour kNewest{255.0f, 204.0f, 64.0f, 1.0f};

// The plot inside the image, as shares of its size: room is left at the edges for the dots.
constexpr float kPlotHalf = 0.46f;

// Needs at least one value, since it divides by the size; TrendMeansOf checks the length before
// calling it.
double Mean(std::span<const float> values) {
  double sum = 0.0;
  for (const float value : values) sum += value;
  return sum / static_cast<double>(values.size());
}

// Builds shapes in world units about the image's centre, put into the picture's square.
class Shapes {
 public:
  explicit Shapes(Point2 size) : size_(size) {}

  // Each axis is divided by its own size: in an image 8 by 4, the point (2, 1) becomes (0.25,
  // 0.25).
  Point2 At(Point2 world) const { return {world.x / size_.x, world.y / size_.y}; }
  void Rect(Point2 a, Point2 b, const Colour& colour) {
    picture.shapes.push_back({Kind::kRect, colour, {At(a), At(b)}, 0.0f, 0.0f});
  }
  // A line of `width` from a to b, its corners clockwise as the painter wants them.
  void Line(Point2 a, Point2 b, float width, const Colour& colour) {
    // The bar is built in world units and only then are its corners scaled. Scaling the ends first
    // would distort the line's width and corners in an image that is not square.
    std::optional<PictureShape> bar = BarShape(a, b, width, colour);
    if (!bar) return;
    for (Point2& corner : bar->points) corner = At(corner);
    picture.shapes.push_back(std::move(*bar));
  }
  // Radii in world units; the painter scales them by the image's smaller side.
  void Dot(Point2 centre, float radius, const Colour& colour) {
    picture.shapes.push_back(
        {Kind::kCircle, colour, {At(centre)}, radius / std::min(size_.x, size_.y), 0.0f});
  }
  void Ring(Point2 centre, float radius, float width, const Colour& colour) {
    const float side = std::min(size_.x, size_.y);
    picture.shapes.push_back({Kind::kRing, colour, {At(centre)}, radius / side, width / side});
  }

  Picture picture{"ProgressChart", {}};

 private:
  Point2 size_;
};

}  // namespace

std::optional<TrendMeans> TrendMeansOf(std::span<const float> results) {
  constexpr std::size_t kRun = ProgressSummary::kTrendRun;
  if (results.size() < 2 * kRun) return std::nullopt;
  // Of 30 results, the last run is entries 20 to 29 and the one before it entries 10 to 19.
  return TrendMeans{Mean(results.last(kRun)), Mean(results.last(2 * kRun).first(kRun))};
}

bool LowerIsBetter(std::string_view screen) {
  const Regime* regime = FindRegime(screen);
  return !regime || regime->LowerIsBetter();
}

ProgressSummary Summarize(std::string_view screen, const History::Rows& rows) {
  ProgressSummary summary;
  summary.lower_is_better = LowerIsBetter(screen);
  summary.count = rows.size();
  if (rows.empty()) return summary;
  // Starts from a real result: a start of 0 would beat every positive time where lower is better.
  summary.best = rows.front().result;
  for (const HistoryRow& row : rows) {
    summary.best = summary.lower_is_better ? std::min(summary.best, row.result)
                                           : std::max(summary.best, row.result);
  }
  const std::size_t shown = std::min(rows.size(), ProgressSummary::kShown);
  for (auto row = rows.end() - static_cast<std::ptrdiff_t>(shown); row != rows.end(); ++row) {
    summary.recent.push_back(row->result);
  }
  // The recent results suffice here, because the 30 kept cover the 20 that the two runs need. For
  // times a negative trend is an improvement: means of 0.28 after 0.30 give -0.02.
  if (const std::optional<TrendMeans> means = TrendMeansOf(summary.recent)) {
    summary.trend = static_cast<float>(means->last - means->before);
  }
  return summary;
}

ChartRange RangeOf(const ProgressSummary& summary) {
  if (summary.recent.empty()) return {};
  // The best may be older than the recent results, so it has to widen the range itself for its
  // line to stay inside the plot.
  float low = summary.best;
  float high = summary.best;
  for (const float value : summary.recent) {
    low = std::min(low, value);
    high = std::max(high, value);
  }
  // A flat history still gets some height; the margin keeps the dots off the edges.
  const float spread = high - low;
  // Values from 10 to 20 get a margin of 0.8, so the range is 9.2 to 20.8. A flat history at 0
  // gets 0.5 each way, which keeps ChartHeightOf from dividing by zero.
  const float margin = spread > 0.0f ? spread * 0.08f : std::max(std::abs(high) * 0.1f, 0.5f);
  return {low - margin, high + margin};
}

float ChartHeightOf(float value, const ChartRange& range) {
  // The low end maps to -0.46, the middle to 0 and the high end to 0.46. The range must have a
  // height above zero.
  return ((value - range.low) / (range.high - range.low) - 0.5f) * (2.0f * kPlotHalf);
}

float ChartAxisInset(float width) { return width * (0.5f - kPlotHalf); }

Picture ChartPicture(const ProgressSummary& summary, const ChartRange& range, Point2 size) {
  Shapes shapes(size);
  const float left = -size.x * kPlotHalf;
  const float right = size.x * kPlotHalf;
  const float bottom = -size.y * kPlotHalf;
  const float top = size.y * kPlotHalf;
  constexpr float kAxisWidth = 0.04f;
  shapes.Rect({left - kAxisWidth, bottom}, {left, top}, kAxis);
  shapes.Rect({left - kAxisWidth, bottom - kAxisWidth}, {right, bottom}, kAxis);
  // Without results only the axes are drawn. The code below relies on this return, as it calls
  // points.back().
  if (summary.recent.empty()) return std::move(shapes.picture);

  const float best_y = ChartHeightOf(summary.best, range) * size.y;
  shapes.Rect({left, best_y - 0.015f}, {right, best_y + 0.015f}, kBestLine);

  // Slots for the whole run of 30, so that a result keeps its place as others follow it.
  const float step = (right - left) / static_cast<float>(ProgressSummary::kShown - 1);
  const std::size_t count = summary.recent.size();
  std::vector<Point2> points;
  for (std::size_t i = 0; i < count; ++i) {
    // Counted back from the right edge: the newest result has offset 0, and with all 30 present
    // the oldest is 29 steps away, on the left axis.
    points.push_back({right - step * static_cast<float>(count - 1 - i),
                      ChartHeightOf(summary.recent[i], range) * size.y});
  }
  for (std::size_t i = 1; i < count; ++i) shapes.Line(points[i - 1], points[i], 0.05f, kResultLine);
  // Stops one short of the end, as the newest result gets its own ring and larger dot.
  for (std::size_t i = 0; i + 1 < count; ++i) shapes.Dot(points[i], 0.07f, kResultLine);
  shapes.Ring(points.back(), 0.2f, 0.05f, kNewest);
  shapes.Dot(points.back(), 0.11f, kNewest);
  return std::move(shapes.picture);
}
