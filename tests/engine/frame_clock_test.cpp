/*
 * Ticks a fresh clock through each case's start times and checks only what the last call returned,
 * so the earlier starts serve to build up the state that the last one is measured against.
 */
#include "engine/frame_clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(FrameClock, FrameTimesFromTheFrontEndsClock) {
  const struct {
    const char* what;
    std::vector<double> starts;  // seconds on the front end's clock
    float last_frame_time;
  } cases[] = {
      {"the first frame, whenever it comes", {1234.5}, 1.0f / 60.0f},
      {"the time since the last frame", {10.0, 10.02}, 0.02f},
      {"each frame from its own predecessor", {10.0, 10.5, 10.51}, 0.01f},
      {"a stall is cut to a quarter of a second", {10.0, 12.0}, 0.25f},
      {"a quarter of a second exactly", {10.0, 10.25}, 0.25f},
      {"a clock that runs back gives no time", {10.0, 9.9}, 0.0f},
      {"after a stall, the next frame is its own", {10.0, 30.0, 30.016}, 0.016f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FrameClock clock;
    // No case expects a negative time, so this value cannot pass if a case has no starts.
    float frame_time = -1.0f;
    for (double start : c.starts) frame_time = clock.Tick(start);
    EXPECT_NEAR(frame_time, c.last_frame_time, 1e-5f);
  }
}

}  // namespace
