// A press by point among many balls: the engine's hit test walks its drawing order from the
// front. The worst case is measured: every ball stands at the same depth and the press lands
// on the first one, which all the others stand in front of, so every ball is tested.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/random.h"
#include "storage/memory_store.h"

namespace {

class ManyBalls : public ScreenCatalog {
 public:
  explicit ManyBalls(int balls) : balls_(balls) {}
  bool Build(std::string_view, Engine& engine, Object& root) const override {
    Object& backdrop = engine.CreateObject("Backdrop", root);
    backdrop.SetPosition({0.0f, 0.0f, 100.0f});
    backdrop.SetSize({17.8f, 10.0f});
    backdrop.sprite() = Sprite{SpriteShape::kRect, {28.0f, 36.0f, 58.0f, 1.0f}};
    // The first ball in the field's top left corner, the others on a square grid over the
    // playing rectangle, clear of it.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(balls_))));
    for (int i = 0; i < balls_; ++i) {
      Object& ball = engine.CreateObject("Ball" + std::to_string(i), root);
      const float column = static_cast<float>(i % side) / static_cast<float>(side);
      const float row = static_cast<float>(i / side) / static_cast<float>(side);
      ball.SetPosition(i == 0 ? Vec3{-8.0f, 4.5f, 0.0f}
                              : Vec3{-6.4f + 12.8f * column, 4.2f - 8.4f * row, 0.0f});
      ball.SetSize({0.65f, 0.65f});
      ball.sprite() = Sprite{SpriteShape::kCircle, {0.0f, 206.0f, 255.0f, 1.0f}};
      ball.collider() = Collider{Collider::Shape::kCircle, 0};
    }
    return true;
  }
  bool Has(std::string_view) const override { return true; }
  std::vector<std::string> Names() const override { return {"Balls"}; }

 private:
  int balls_;
};

struct NoHost : Host {
  void OpenUrl(const std::string&) override {}
  void Quit() override {}
};

void BM_PressByPoint(benchmark::State& state) {
  ManyBalls screens(static_cast<int>(state.range(0)));
  MemoryStore store;
  Random random(1);
  NullLog log;
  NoHost host;
  Services services;
  services.store = &store;
  services.random = &random;
  services.log = &log;
  services.host = &host;
  Engine engine(screens, services);
  engine.LoadNow("Balls");
  const Object* first = engine.FindPath("/Ball0");
  engine.Step(1.0f / 60.0f);
  for (auto _ : state) {
    const Object* hit = engine.HitTest(-8.0f, 4.5f);
    if (hit != first) {
      state.SkipWithError("the press missed the first ball");
      break;
    }
    benchmark::DoNotOptimize(hit);
  }
}
BENCHMARK(BM_PressByPoint)
    ->ArgName("balls")
    ->Arg(90)
    ->Arg(900)
    ->Arg(9000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
