// Speed regime 6 on a screen that gives fewer balls than the draw can choose and no start
// places: each ball still gets its start place, and a draw past the last ball shows nothing.

#include "speed/speed_regime_6.h"

#include <gtest/gtest.h>

#include "reaction/countdown.h"
#include "tests/support/class_wide_values.h"
#include "tests/support/test_world.h"

namespace {

TEST(SpeedRegime6, FewerBallsThanChoicesAndNoStartPlaces) {
  const KeepClassWideValues kept;
  for (const int drawn : {1, 5}) {
    SCOPED_TRACE(drawn);
    TestWorld world;
    std::vector<Object*> balls;
    SpeedRegime6* regime = nullptr;
    world.screens.Add("Speed_6", [&](Engine& engine, Object& root) {
      for (int i = 0; i < 3; ++i) {
        Object& ball = engine.CreateObject("Ball", root);
        ball.SetPosition({static_cast<float>(i), -1.0f, 0.0f});
        balls.push_back(&ball);
      }
      regime = &engine.CreateObject("Regime", root).Add<SpeedRegime6>();
      ASSERT_TRUE(regime->Bind("balls", balls));
    });
    world.random.QueueInt(0, 6, drawn);
    world.engine->LoadNow("Speed_6");
    StartTextControllerSpeed::start_game = false;
    world.engine->Step(1.0f / 64.0f);
    ASSERT_EQ(regime->start_poses.size(), 3u);
    EXPECT_EQ(regime->start_poses[2].x, 2.0f);
    EXPECT_EQ(regime->start_poses[2].y, -1.0f);

    StartTextControllerSpeed::start_game = true;
    world.engine->Step(1.0f / 64.0f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(balls[i]->shown(), i == drawn) << i;
  }
}

}  // namespace
