// Drawing a frame of 90 balls, each with its label, in a real window (run under an X server:
// bench/window-bench.sh starts one), held sideways (1280 x 720) and upright (720 x 1280, the
// field turned: `upright` 1), and what the keyboard's focus ring adds to a frame. CPU time of
// the drawing thread, per frame.

#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_window.h"
#include "bench/frame_cpu.h"
#include "draw/display_list_builder.h"
#include "draw/focus_ring.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "storage/memory_store.h"

namespace {

constexpr int kBalls = 90;

class BallsScreen : public ScreenCatalog {
 public:
  bool Build(std::string_view, Engine& engine, Object& root) const override {
    Object& backdrop = engine.CreateObject("Backdrop", root);
    backdrop.SetPosition({0.0f, 0.0f, 100.0f});
    backdrop.SetAnchor(Anchor::kCover);
    backdrop.sprite() = Sprite{SpriteShape::kRect, {28.0f, 36.0f, 58.0f, 1.0f}};
    const Colour colours[] = {
        {255.0f, 0.0f, 0.0f, 1.0f}, {255.0f, 242.0f, 0.0f, 1.0f}, {0.0f, 206.0f, 255.0f, 1.0f}};
    for (int i = 0; i < kBalls; ++i) {
      Object& ball = engine.CreateObject("Ball" + std::to_string(i), root);
      ball.SetPosition({-8.0f + 1.6f * static_cast<float>(i % 10),
                        4.0f - 1.0f * static_cast<float>(i / 10), 0.0f});
      ball.SetSize({0.9f, 0.9f});
      ball.sprite() = Sprite{SpriteShape::kCircle, colours[i % 3]};
      ball.label() = Label{std::to_string(i + 1), 0.34f, {240.0f, 244.0f, 250.0f, 1.0f}};
    }
    return true;
  }
  bool Has(std::string_view) const override { return true; }
  std::vector<std::string> Names() const override { return {"Balls"}; }
};

struct World {
  World() {
    services.store = &store;
    services.random = &random;
    services.log = &log;
    services.host = &host;
    engine = std::make_unique<Engine>(screens, services);
    engine->LoadNow("Balls");
  }
  struct NoHost : Host {
    void OpenUrl(const std::string&) override {}
    void Quit() override {}
  };
  BallsScreen screens;
  MemoryStore store;
  Random random{1};
  NullLog log;
  NoHost host;
  Services services;
  std::unique_ptr<Engine> engine;
};

// The window's size, sideways or upright.
int Width(bool upright) { return upright ? 720 : 1280; }
int Height(bool upright) { return upright ? 1280 : 720; }

void BM_DisplayListOf90Balls(benchmark::State& state) {
  const bool upright = state.range(0) != 0;
  World world;
  const Viewport viewport(Width(upright), Height(upright));
  world.engine->SetView(viewport.ToView());
  DisplayList list;
  for (auto _ : state) {
    BuildDisplayList(world.engine->DrawOrder(), viewport, &list);
    benchmark::DoNotOptimize(list.items.data());
  }
}
BENCHMARK(BM_DisplayListOf90Balls)->ArgName("upright")->Arg(0)->Arg(1);

// The drawing of a frame: the display list, then the painter's triangles handed to the
// renderer (`flush` 0), or also carried out by it (`flush` 1: on a machine without a GPU that
// is Mesa's software rasteriser, on this thread and its own). Presenting is not counted.
void BM_DrawFrameOf90Balls(benchmark::State& state) {
  const bool upright = state.range(1) != 0;
  std::string error;
  std::unique_ptr<GameWindow> window =
      OpenBenchWindow(false, &error, Width(upright), Height(upright));
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  const bool flush = state.range(0) != 0;
  World world;
  world.engine->SetView(window->viewport().ToView());
  DisplayList list;
  for (auto _ : state) {
    BuildDisplayList(world.engine->DrawOrder(), window->viewport(), &list);
    window->Draw(list);
    if (flush) window->Flush();
    state.PauseTiming();
    window->Present();
    state.ResumeTiming();
  }
}
// A fixed number of frames: the presents between them are not timed, and a frame drawn fast
// would otherwise take tens of thousands of them.
BENCHMARK(BM_DrawFrameOf90Balls)
    ->ArgNames({"flush", "upright"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

// The drawing of a frame carried out by the renderer, held upright against held sideways in
// turns (a window of each shape opened in turn, 150 frames each, eight times over), so that a
// busy machine's moods touch both alike: the medians of each shape's frames in microseconds of
// the whole process's CPU, the rasteriser's threads included, and their ratio (goal: 1.05 at
// most).
void BM_UprightAgainstSideways(benchmark::State& state) {
  constexpr int kRounds = 8;
  constexpr int kFrames = 150;
  std::vector<double> sideways;
  std::vector<double> upright;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      for (const bool turned : {false, true}) {
        std::string error;
        std::unique_ptr<GameWindow> window =
            OpenBenchWindow(false, &error, Width(turned), Height(turned));
        if (!window) {
          state.SkipWithError(error.c_str());
          return;
        }
        World world;
        world.engine->SetView(window->viewport().ToView());
        DisplayList list;
        const double median = MedianFrameCpuMs(20, kFrames, [&] {
          BuildDisplayList(world.engine->DrawOrder(), window->viewport(), &list);
          window->Draw(list);
          window->Flush();
        });
        (turned ? upright : sideways).push_back(median * 1000.0);
        window->Present();
      }
    }
  }
  const double side = Median(sideways);
  const double up = Median(upright);
  state.counters["sideways_us"] = side;
  state.counters["upright_us"] = up;
  state.counters["ratio"] = side > 0.0 ? up / side : 0.0;
}
BENCHMARK(BM_UprightAgainstSideways)->Iterations(1)->Unit(benchmark::kMillisecond);

// A frame of 90 balls with a rounded button among them, its focus ring drawn (`ring` 1) or not
// (`ring` 0), carried out by the renderer; presenting is not counted.
void BM_FocusRingOverAFrame(benchmark::State& state) {
  std::string error;
  std::unique_ptr<GameWindow> window = OpenBenchWindow(false, &error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  const bool ring = state.range(0) != 0;
  World world;
  Object& button = world.engine->CreateObject("Play", world.engine->root());
  button.SetPosition({0.0f, 0.6f, -1.0f});
  button.SetSize({5.2f, 1.15f});
  button.sprite() = Sprite{SpriteShape::kRoundedRect, {72.0f, 116.0f, 186.0f, 1.0f}};
  DisplayList list;
  for (auto _ : state) {
    BuildDisplayList(world.engine->DrawOrder(), window->viewport(), &list);
    if (ring) AddFocusRing(button, window->viewport(), &list);
    window->Draw(list);
    window->Flush();
    state.PauseTiming();
    window->Present();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FocusRingOverAFrame)
    ->ArgName("ring")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
