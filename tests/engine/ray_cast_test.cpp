// Ray casts through a world point: the record of what the ray met, cleared before each cast.

#include <gtest/gtest.h>

#include "tests/support/test_world.h"

TEST(RayCast, FillsTheObjectAndPointAndClearsTheRecordOnAMiss) {
  TestWorld world;
  world.screens.Add("S", [](Engine& engine, Object& root) {
    Object& ball = engine.CreateObject("ball", root);
    ball.SetPosition({1.0f, 1.0f, 3.0f});
    ball.collider() = Collider{Collider::Shape::kCircle, 2};
  });
  Engine& engine = *world.engine;
  ASSERT_TRUE(engine.LoadNow("S"));
  Object* ball = engine.FindPath("/ball");

  RayHit hit;
  ASSERT_TRUE(engine.RayCast(1.2f, 0.9f, 1u << 2, &hit));
  EXPECT_EQ(hit.object, ball);
  // Where the ray meets the object: the point's x and y, the object's depth.
  EXPECT_EQ(hit.point.x, 1.2f);
  EXPECT_EQ(hit.point.y, 0.9f);
  EXPECT_EQ(hit.point.z, 3.0f);

  // A miss, and a hit outside the mask's layers, leave nothing of the last hit behind.
  struct Miss {
    float x;
    std::uint32_t mask;
  };
  for (const Miss miss : {Miss{5.0f, 1u << 2}, Miss{1.0f, ~(1u << 2)}}) {
    RayHit stale{ball, {1.0f, 2.0f, 3.0f}};
    EXPECT_FALSE(engine.RayCast(miss.x, 1.0f, miss.mask, &stale));
    EXPECT_EQ(stale.object, nullptr);
    EXPECT_EQ(stale.point.x, 0.0f);
    EXPECT_EQ(stale.point.y, 0.0f);
    EXPECT_EQ(stale.point.z, 0.0f);
  }
}
