// What a presented frame of "Attention_3" costs in the window: the input, the engine's step,
// the display list, the drawing and the present, as the window's own loop runs them (without
// vsync). Prints the median CPU time of the whole process per frame over 600 frames, on the
// countdown or with its 90 balls standing. `effects` draws the balls' frame as the window does,
// frames with ten effects running at all times (pops, flashes with their floaters, points,
// too-early words and shakes, each started again as it ends) taking turns with frames without
// any, so that both see the same load; it prints both medians and their difference.
// `effects-drawn` does the same without the present, which leaves out the rasteriser's pixels
// (Mesa's, on this CPU, where a machine with a GPU would fill them there).
// Usage: bench-window-frames countdown|balls|effects|effects-drawn

#include <SDL.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "attention/attention_balls_create.h"
#include "bench/bench_window.h"
#include "bench/frame_cpu.h"
#include "draw/display_list_builder.h"
#include "draw/effects_drawing.h"
#include "sim/session.h"
#include "storage/memory_store.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The countdown lasts three seconds; the screen starts afresh well before it ends.
constexpr int kCountdownFrames = 150;

int ShownBalls(const Engine& engine) {
  int shown = 0;
  for (const Component* component : engine.Components()) {
    if (dynamic_cast<const OnBallAttention*>(component) && component->object().shown()) ++shown;
  }
  return shown;
}

constexpr int kEffects = 10;
constexpr Cue::Kind kKinds[] = {Cue::Kind::kHit, Cue::Kind::kPenalty, Cue::Kind::kPoints,
                                Cue::Kind::kEarly, Cue::Kind::kMiss};

// Starts effects on the shown balls, in turn, until ten are running.
void KeepTenEffects(Engine& engine, Presentation& presentation, int* started) {
  std::vector<const Object*> balls;
  for (const Component* component : engine.Components()) {
    if (dynamic_cast<const OnBallAttention*>(component) && component->object().shown())
      balls.push_back(&component->object());
  }
  while (presentation.running() < kEffects && !balls.empty()) {
    const Object& ball = *balls[static_cast<std::size_t>(*started) % balls.size()];
    Cue cue;
    cue.kind = kKinds[*started % std::size(kKinds)];
    cue.at = ball.position();
    cue.size = ball.size();
    cue.text = cue.kind == Cue::Kind::kPenalty  ? "+4 s"
               : cue.kind == Cue::Kind::kPoints ? "+1"
               : cue.kind == Cue::Kind::kEarly  ? "Too early!"
                                                : "";
    cue.time = engine.real_time();
    cue.screen = engine.screen_loads();
    presentation.Heard(cue);
    ++*started;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "balls";
  const bool effects = mode == "effects" || mode == "effects-drawn";
  if (mode != "countdown" && mode != "balls" && !effects) {
    std::cerr << "usage: bench-window-frames countdown|balls|effects|effects-drawn\n";
    return 2;
  }
  std::string error;
  std::unique_ptr<GameWindow> window = OpenBenchWindow(false, &error);
  if (!window) {
    std::cerr << "bench-window-frames: " << error << '\n';
    return 1;
  }
  std::ostringstream messages;
  Session session({}, messages);
  Engine& engine = session.game().engine();
  Presentation& presentation = session.game().presentation();
  const Settings defaults(std::make_unique<MemoryStore>());
  Presentation none(defaults);
  bool with_effects = true;
  int started = 0;
  DisplayList list;
  const auto frame = [&] {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    engine.Step(kFrame);
    if (effects) {
      BuildFrame(engine, with_effects ? presentation : none, window->viewport(), &list);
    } else {
      BuildDisplayList(engine.DrawOrder(), window->viewport(), &list);
    }
    window->Draw(list);
    if (mode != "effects-drawn") window->Present();
  };
  engine.LoadNow("Attention_3");
  int frames = 0;
  double median = 0.0;
  double without_ms = -1.0;
  if (mode == "countdown") {
    median = MedianFrameCpuMs(60, 600, [&] {
      if (++frames % kCountdownFrames == 0) engine.LoadNow("Attention_3");
      frame();
    });
    if (ShownBalls(engine) != 0) error = "the countdown ended during the benchmark";
  } else {
    for (int i = 0; i < 200; ++i) frame();  // the countdown, then the balls scattered
    if (ShownBalls(engine) != 90 || AttentionBallsCreate::counter != 0) {
      error = "the training is not running with 90 balls";
    } else {
      if (effects) {
        std::vector<double> costs[2];
        for (int i = 0; i < 1260; ++i) {
          with_effects = i % 2 == 0;
          KeepTenEffects(engine, presentation, &started);
          const double before = ProcessCpuMs();
          frame();
          if (i >= 60) costs[with_effects ? 1 : 0].push_back(ProcessCpuMs() - before);
        }
        if (presentation.running() != kEffects) error = "effects went missing";
        without_ms = Median(costs[0]);
        median = Median(costs[1]);
      } else {
        median = MedianFrameCpuMs(60, 600, frame);
      }
      if (ShownBalls(engine) != 90) error = "balls went missing";
    }
  }
  if (!error.empty()) {
    std::cerr << "bench-window-frames: " << error << '\n';
    return 1;
  }
  if (without_ms >= 0.0) {
    std::printf("%.3f %.3f %.3f\n", median, without_ms, median - without_ms);
  } else {
    std::printf("%.3f\n", median);
  }
  return 0;
}
