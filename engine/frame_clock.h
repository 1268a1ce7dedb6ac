#pragma once

#include <optional>

// The frame time of a front end that runs on a real clock (the window, the page): 1/60 s for
// the first frame, then the time since the last frame, never below 0 and never above a quarter
// of a second, so that a stall (the window dragged, the tab hidden, the machine asleep) does
// not throw the game far ahead.
class FrameClock {
 public:
  static constexpr float kFirstFrameTime = 1.0f / 60.0f;
  static constexpr float kLongestFrameTime = 0.25f;

  // The frame time of the frame that starts at `now_seconds` on the front end's clock.
  float Tick(double now_seconds);

 private:
  std::optional<double> last_;
};
