/*
 * Measures form by setting the median of a regime's latest results against its best ever, then
 * averages the regimes of a skill. The best comes from Summarize, so form and chart agree on which
 * direction is better.
 */
#include "progress/form.h"

#include <algorithm>
#include <vector>

#include "numbers/numbers.h"
#include "progress/progress_chart.h"
#include "progress/regimes.h"

namespace {

constexpr std::size_t kLast = 10;

}  // namespace

std::optional<double> RegimeForm(std::string_view screen, const History::Rows& rows) {
  if (rows.empty()) return std::nullopt;
  const ProgressSummary summary = Summarize(screen, rows);
  std::vector<double> last;
  // With fewer than 10 rows the window is all of them, so the iterator never starts before the
  // first row.
  for (auto row = rows.end() - static_cast<std::ptrdiff_t>(std::min(rows.size(), kLast));
       row != rows.end(); ++row) {
    last.push_back(row->result);
  }
  std::sort(last.begin(), last.end());
  // For 10 results this is 5, so the median is the mean of sorted entries 4 and 5.
  const std::size_t middle = last.size() / 2;
  const double median =
      last.size() % 2 == 1 ? last[middle] : (last[middle - 1] + last[middle]) / 2.0;
  const double best = summary.best;
  if (summary.lower_is_better) {
    // Written as negations so that a NaN is refused too.
    if (!(best > 0.0) || !(median > 0.0)) return std::nullopt;
    // A best of 0.2 against a median of 0.25 gives 0.8.
    return std::clamp(best / median, 0.0, 1.0);
  }
  if (!(best > 0.0)) return std::nullopt;
  return std::clamp(median / best, 0.0, 1.0);
}

std::optional<double> SkillForm(const History& history, std::size_t skill) {
  double sum = 0.0;
  int count = 0;
  for (const Regime& regime : RegimesOf(skill)) {
    if (const std::optional<double> form = RegimeForm(regime.screen, history.Of(regime.screen))) {
      sum += *form;
      ++count;
    }
  }
  if (count == 0) return std::nullopt;
  return sum / count;
}

std::int32_t FormPercent(double form) {
  return static_cast<std::int32_t>(RoundToWhole(static_cast<float>(form * 100.0)));
}
