// The page for measuring frames: the game's own page and screens, plus "Balls_90", a field of
// 90 numbered balls in the game's three colours, each with a collider, as a crowded attention
// training shows them. The benchmark opens it with ?bench&screen=Balls_90.

#include <string>

#include "engine/engine.h"
#include "feedback/ball_colours.h"
#include "screens/catalog.h"
#include "screens/layout.h"
#include "web/page.h"
#include "web/query_window.h"

namespace {

constexpr std::string_view kBallsScreen = "Balls_90";
constexpr int kColumns = 15;
constexpr int kRows = 6;

void BuildBalls(Engine& engine, Object& root) {
  layout::Backdrop(root);
  const Colour colours[] = {kRed, kYellow, kBlue};
  for (int i = 0; i < kColumns * kRows; ++i) {
    Object& ball = engine.CreateObject("Ball" + std::to_string(i), root);
    // Within the playing rectangle, x from -6.4 to 6.4 and y from -4.2 to 4.2.
    ball.SetPosition({-6.3f + 0.9f * static_cast<float>(i % kColumns),
                      3.6f - 1.45f * static_cast<float>(i / kColumns), 0.0f});
    ball.SetSize({0.8f, 0.8f});
    ball.sprite() = Sprite{SpriteShape::kCircle, colours[i % 3]};
    ball.label() = Label{std::to_string(i + 1), 0.35f, {255.0f, 255.0f, 255.0f, 1.0f}};
    ball.collider() = Collider{};
  }
}

class BenchScreens : public ScreenCatalog {
 public:
  bool Build(std::string_view name, Engine& engine, Object& root) const override {
    if (name != kBallsScreen) return game_.Build(name, engine, root);
    BuildBalls(engine, root);
    return true;
  }
  bool Has(std::string_view name) const override { return name == kBallsScreen || game_.Has(name); }
  std::vector<std::string> Names() const override {
    std::vector<std::string> names = game_.Names();
    names.emplace_back(kBallsScreen);
    return names;
  }

 private:
  GameScreens game_;
};

}  // namespace

int main(int argc, char** argv) {
  static const BenchScreens screens;
  return RunPage(screens, argc, argv, OpenQueryWindow);
}
