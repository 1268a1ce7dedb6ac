// One headless frame of a screen with many shown objects, each with a collider and a
// component with a small per-frame update.

#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/random.h"
#include "storage/memory_store.h"

namespace {

// Measures the cost of stepping an engine whose objects all move on each step. Field fills the
// screen with balls carrying a Spinner, and the benchmark loads it once, then steps that same
// engine, so positions carry over between iterations.
class Spinner : public Behaviour<Spinner> {
 public:
  static constexpr const char* kClassName = "Spinner";
  void Update() override {
    Vec3 p = object().position();
    // At a frame time of 1/60 s this adds about 0.00017 to x, a tiny drift that still changes the
    // position.
    p.x += FrameTime() * 0.01f;
    object().SetPosition(p);
  }
};

class NoLog : public LogSink {
 public:
  void Line(const std::string&) override {}
};

class NoHost : public Host {
 public:
  void OpenUrl(const std::string&) override {}
  void Quit() override {}
};

class Field : public ScreenCatalog {
 public:
  explicit Field(int balls) : balls_(balls) {}
  bool Build(std::string_view, Engine& engine, Object& root) const override {
    for (int i = 0; i < balls_; ++i) {
      Object& ball = engine.CreateObject("Ball", root);
      // Rows of ten, one unit apart: ball 37 stands at (2, -2).
      ball.SetPosition(
          {static_cast<float>(i % 10) - 5.0f, static_cast<float>(i / 10) - 5.0f, 0.0f});
      ball.SetSize({0.8f, 0.8f});
      ball.sprite() = Sprite{SpriteShape::kCircle, {255.0f, 0.0f, 0.0f, 1.0f}};
      ball.collider() = Collider{};
      ball.Add<Spinner>();
    }
    return true;
  }
  bool Has(std::string_view) const override { return true; }
  std::vector<std::string> Names() const override { return {"Field"}; }

 private:
  int balls_;
};

void BM_FrameOf100Objects(benchmark::State& state) {
  // Declared before the engine, so they are destroyed after it.
  MemoryStore store;
  Random random;
  NoLog log;
  NoHost host;
  Field field(100);
  Engine engine(field, {&store, &random, &log, &host, nullptr, false});
  engine.LoadNow("Field");
  // Keeps the first step after loading out of the timing.
  engine.Step(1.0f / 60.0f);
  for (auto _ : state) engine.Step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameOf100Objects);

}  // namespace
