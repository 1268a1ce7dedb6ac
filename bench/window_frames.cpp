// What a presented frame of "Attention_3" costs in the window: the input, the engine's step,
// the display list, the drawing and the present, as the window's own loop runs them (without
// vsync). Prints the median CPU time of the whole process per frame over 600 frames, on the
// countdown or with its 90 balls standing. Usage: bench-window-frames countdown|balls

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
#include "sim/session.h"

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

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "balls";
  if (mode != "countdown" && mode != "balls") {
    std::cerr << "usage: bench-window-frames countdown|balls\n";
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
  Engine& engine = session.engine();
  DisplayList list;
  const auto frame = [&] {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    engine.Step(kFrame);
    BuildDisplayList(engine.DrawOrder(), window->viewport(), &list);
    window->Draw(list);
    window->Present();
  };
  engine.LoadNow("Attention_3");
  int frames = 0;
  double median = 0.0;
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
      median = MedianFrameCpuMs(60, 600, frame);
      if (ShownBalls(engine) != 90) error = "balls went missing";
    }
  }
  if (!error.empty()) {
    std::cerr << "bench-window-frames: " << error << '\n';
    return 1;
  }
  std::printf("%.3f\n", median);
  return 0;
}
