// The training history: a row appended in the window's store file (before and after a
// regime's rows reach the cap), the progress screen opened on a full history, and the export
// and import of a full history.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "bench/fresh_path.h"
#include "feedback/settings.h"
#include "game/file_stores.h"
#include "game/game.h"
#include "game/progress_document.h"
#include "progress/regimes.h"
#include "storage/memory_store.h"
#include "storage/sqlite_history.h"
#include "storage/sqlite_store.h"

namespace {

const std::vector<std::string> kTrainings = [] {
  std::vector<std::string> names;
  for (const Regime& regime : Regimes()) names.emplace_back(regime.screen);
  return names;
}();

// Every regime with as many rows as it keeps.
void FillAll(History& history) {
  for (const std::string& screen : kTrainings) {
    for (std::size_t i = 0; i < History::kMostRowsPerScreen; ++i) {
      history.Append(screen, 0.2f + static_cast<float>(i % 17) * 0.01f, 2, 2);
    }
  }
}

void AppendInFile(benchmark::State& state, bool full) {
  const std::string path = FreshPath("history.sqlite3");
  std::ostringstream messages;
  SqliteStore store(path, messages);
  SqliteHistory history(path, messages);
  if (full) {
    for (std::size_t i = 0; i < History::kMostRowsPerScreen; ++i) {
      history.Append("Speed_1", 1.0f, 1, 1);
    }
  }
  for (auto _ : state) history.Append("Speed_1", 12.0f, 11, 11);
  if (!messages.str().empty()) state.SkipWithError(messages.str().c_str());
}

void BM_AppendRowInTheWindowsStore(benchmark::State& state) { AppendInFile(state, false); }
BENCHMARK(BM_AppendRowInTheWindowsStore)->Unit(benchmark::kMicrosecond);

// At the cap every new row also drops the regime's oldest.
void BM_AppendRowAtTheCapInTheWindowsStore(benchmark::State& state) { AppendInFile(state, true); }
BENCHMARK(BM_AppendRowAtTheCapInTheWindowsStore)->Unit(benchmark::kMicrosecond);

void BM_OpenProgressScreenOnAFullHistory(benchmark::State& state) {
  auto history = std::make_unique<MemoryHistory>();
  FillAll(*history);
  Game game(std::make_unique<MemoryStore>(), {}, nullptr, std::move(history));
  for (auto _ : state) {
    // The screen is built, and its first frame draws the chart.
    game.engine().LoadNow("Progress");
    game.engine().Step(1.0f / 60.0f);
  }
}
BENCHMARK(BM_OpenProgressScreenOnAFullHistory)->Unit(benchmark::kMicrosecond);

void BM_ExportFullHistory(benchmark::State& state) {
  MemoryStore store;
  const Settings settings(std::make_unique<MemoryStore>());
  MemoryHistory history;
  FillAll(history);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ExportProgress(store, settings, history, kTrainings));
  }
}
BENCHMARK(BM_ExportFullHistory)->Unit(benchmark::kMillisecond);

// The document of a full history, imported again and again into `stores`.
void ImportInto(benchmark::State& state, GameStores stores) {
  MemoryStore source_store;
  MemoryHistory source;
  FillAll(source);
  const Settings source_settings(std::make_unique<MemoryStore>());
  const std::string document = ExportProgress(source_store, source_settings, source, kTrainings);
  Settings settings(std::move(stores.settings));
  const ProgressStores into{*stores.saved, settings, *stores.history, *stores.replacer};
  std::string error;
  for (auto _ : state) {
    if (ImportProgress(document, kTrainings, into, &error) != ImportResult::kImported) {
      state.SkipWithError(error.c_str());
    }
  }
}

void BM_ImportFullHistory(benchmark::State& state) { ImportInto(state, MemoryStores()); }
BENCHMARK(BM_ImportFullHistory)->Unit(benchmark::kMillisecond);

// The same import into the window's store file, where every key, setting and row is written
// in one transaction.
void BM_ImportFullHistoryIntoTheWindowsStore(benchmark::State& state) {
  std::ostringstream messages;
  ImportInto(state, OpenFileStores(FreshPath("import.sqlite3"), messages));
}
BENCHMARK(BM_ImportFullHistoryIntoTheWindowsStore)->Unit(benchmark::kMillisecond);

}  // namespace
