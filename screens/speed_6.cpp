#include <array>
#include <string>
#include <vector>

#include "reaction/ball_colours.h"
#include "screens/builders.h"
#include "screens/layout.h"
#include "screens/speed_screen.h"
#include "speed/speed_regime_6.h"

using namespace layout;

void BuildSpeed6(Object& root) {
  const SpeedScreen screen = BuildSpeedScreen(root);
  // Two rows of three balls; the regime hides them and shows the one it draws.
  constexpr std::array<Point2, 6> kPlaces{
      {{-4.5f, 1.6f}, {0.0f, 1.6f}, {4.5f, 1.6f}, {-4.5f, -2.0f}, {0.0f, -2.0f}, {4.5f, -2.0f}}};
  std::vector<Object*> balls;
  for (std::size_t i = 0; i < kPlaces.size(); ++i) {
    balls.push_back(&Ball(*screen.field, "Ball" + std::to_string(i + 1), kPlaces[i], 1.3f, kBlue));
  }
  SpeedRegime6& regime = Holder(root, "Regime").Add<SpeedRegime6>();
  Bind(regime, "points_text", *screen.points);
  Bind(regime, "timer_text", *screen.timer);
  Bind(regime, "balls", balls);
  regime.start_poses.resize(balls.size());
}
