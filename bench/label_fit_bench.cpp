// The heights that the chooser's labels are drawn at, every one of a frame: the game's font's
// widths of their texts against their rooms (engine/object.h DrawnHeight), with every card
// open and its rule shown.

#include <benchmark/benchmark.h>

#include <sstream>
#include <vector>

#include "sim/session.h"

namespace {

void BM_DrawnHeightsOfTheChoosersLabels(benchmark::State& state) {
  std::ostringstream messages;
  Session session({}, messages);
  Engine& engine = session.game().engine();
  engine.store().SetString("AllBoostAct", "yes");
  engine.LoadNow("ChooseGame");
  engine.Step(1.0f / 60.0f);
  std::vector<const Label*> labels;
  for (const Object* object : engine.DrawOrder()) {
    if (object->label() && object->label()->room > 0.0f) labels.push_back(&*object->label());
  }
  if (labels.size() < 40) {
    state.SkipWithError("the chooser shows too few labels with a room");
    return;
  }
  for (auto _ : state) {
    float sum = 0.0f;
    for (const Label* label : labels) sum += DrawnHeight(*label);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["labels"] = static_cast<double>(labels.size());
}
BENCHMARK(BM_DrawnHeightsOfTheChoosersLabels);

}  // namespace
