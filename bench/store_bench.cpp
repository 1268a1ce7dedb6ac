// The SQLite store: one committed write, one read, and the first-run defaults on an empty file.

#include <benchmark/benchmark.h>

#include <sstream>

#include "bench/fresh_path.h"
#include "progress/first_run.h"
#include "storage/sqlite_store.h"

namespace {

// Times one committed write per pass; opening the store comes before the loop and is not counted.
void BM_CommittedWrite(benchmark::State& state) {
  std::ostringstream messages;
  SqliteStore store(FreshPath("write.sqlite3"), messages);
  std::int32_t i = 0;
  // The value grows with each pass, so no write repeats the one before it.
  for (auto _ : state) store.SetInt("ReactExp", ++i);
}
BENCHMARK(BM_CommittedWrite);

void BM_Read(benchmark::State& state) {
  std::ostringstream messages;
  SqliteStore store(FreshPath("read.sqlite3"), messages);
  // Written before the loop, so the defaults' cost stays out of the timed reads.
  WriteFirstRunDefaults(store);
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("ReactExp"));
}
BENCHMARK(BM_Read);

void BM_FirstRunDefaultsOnAnEmptyFile(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::ostringstream messages;
    auto store = std::make_unique<SqliteStore>(FreshPath("first.sqlite3"), messages);
    state.ResumeTiming();
    WriteFirstRunDefaults(*store);
    state.PauseTiming();
    // Closed while the clock is paused, and before the next pass asks for the same file name.
    store.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstRunDefaultsOnAnEmptyFile)->Unit(benchmark::kMicrosecond);

}  // namespace
