// One headless frame of "Attention_3" while its training runs: the real screen with its 90
// balls on the field, the clock counting, nothing pressed.

#include <benchmark/benchmark.h>

#include <sstream>

#include "attention/attention_balls_create.h"
#include "sim/session.h"

namespace {

int ShownBalls(const Engine& engine) {
  int shown = 0;
  for (const Component* component : engine.Components()) {
    if (dynamic_cast<const OnBallAttention*>(component) && component->object().shown()) ++shown;
  }
  return shown;
}

void BM_Attention3FrameWith90Balls(benchmark::State& state) {
  std::ostringstream messages;
  Session session({}, messages);
  Engine& engine = session.game().engine();
  engine.LoadNow("Attention_3");
  // The three-second countdown, then the frame that scatters the balls.
  for (int frame = 0; frame < 200; ++frame) engine.Step(1.0f / 60.0f);
  if (ShownBalls(engine) != 90 || AttentionBallsCreate::counter != 0) {
    state.SkipWithError("the training is not running with 90 balls");
    return;
  }
  for (auto _ : state) engine.Step(1.0f / 60.0f);
  if (ShownBalls(engine) != 90) state.SkipWithError("balls went missing");
}
BENCHMARK(BM_Attention3FrameWith90Balls);

}  // namespace
