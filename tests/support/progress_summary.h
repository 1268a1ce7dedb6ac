#pragma once

#include <cstddef>
#include <optional>

#include "progress/progress_chart.h"

// A regime's summary as the progress screen is given it: times (lower is better) or points.
inline ProgressSummary SummaryOf(bool time, std::size_t count, std::optional<float> trend,
                                 float best) {
  ProgressSummary summary;
  summary.lower_is_better = time;
  summary.count = count;
  summary.trend = trend;
  summary.best = best;
  return summary;
}
