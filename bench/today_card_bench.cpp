// The main menu's card of the day (its three trainings, their ticks and the streak) computed
// from a full history: 18,000 rows, 1,000 for each of the 18 regimes (goal: under 2 ms).

#include <benchmark/benchmark.h>

#include <vector>

#include "progress/daily_card.h"
#include "progress/local_days.h"
#include "progress/regimes.h"
#include "storage/history.h"
#include "storage/memory_store.h"

namespace {

constexpr std::int64_t kDay = 86400;
// Noon UTC of 2024-03-01, the history's last day.
constexpr std::int64_t kLastNoon = 19783 * kDay + 12 * 3600;

// A player who trained every regime each day for 1,000 days, a few minutes apart: every day's
// card finished, so that the streak walks every day through the day's choice.
std::vector<HistoryRow> EveryRegimeEveryDay() {
  std::vector<HistoryRow> rows;
  for (std::size_t i = 0; i < Regimes().size(); ++i) {
    const Regime& regime = Regimes()[i];
    for (std::int64_t day = 999; day >= 0; --day) {
      const float result = 0.25f + static_cast<float>((day * 7 + regime.number) % 13) * 0.01f;
      rows.push_back({std::string(regime.screen),
                      kLastNoon - day * kDay + static_cast<std::int64_t>(i + 1) * 240,
                      regime.LowerIsBetter() ? result : result * 100.0f, 10, 10});
    }
  }
  return rows;
}

// One training a day for 18,000 days, round the regimes: a day for every row.
std::vector<HistoryRow> ADayForEveryRow() {
  std::vector<HistoryRow> rows;
  const auto count = static_cast<std::int64_t>(Regimes().size());
  for (std::int64_t regime = 0; regime < count; ++regime) {
    const std::string screen(Regimes()[static_cast<std::size_t>(regime)].screen);
    for (std::int64_t i = 0; i < 1000; ++i) {
      rows.push_back(
          {screen, kLastNoon - (1000 * count - 1 - (i * count + regime)) * kDay, 0.3f, 10, 10});
    }
  }
  return rows;
}

void CardOf(benchmark::State& state, const std::vector<HistoryRow>& rows) {
  MemoryHistory history;
  history.Replace(rows);
  history.SetClock([] { return kLastNoon + 3600; });
  MemoryStore store;
  for (auto _ : state) {
    // A calendar of its own each time, as the menu starts with one.
    LocalDays days;
    benchmark::DoNotOptimize(TodaysCard(history, store, days));
  }
}

void BM_TodaysCardOnAFullHistoryOfDoneDays(benchmark::State& state) {
  CardOf(state, EveryRegimeEveryDay());
}
BENCHMARK(BM_TodaysCardOnAFullHistoryOfDoneDays)->Unit(benchmark::kMicrosecond);

void BM_TodaysCardOnAFullHistoryOfADayARow(benchmark::State& state) {
  CardOf(state, ADayForEveryRow());
}
BENCHMARK(BM_TodaysCardOnAFullHistoryOfADayARow)->Unit(benchmark::kMicrosecond);

}  // namespace
