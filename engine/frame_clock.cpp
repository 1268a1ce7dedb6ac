/*
 * Turns clock readings into frame times, subtracting in double so that large readings keep their
 * small differences.
 */
#include "engine/frame_clock.h"

#include <algorithm>

float FrameClock::Tick(double now_seconds) {
  const std::optional<double> last = last_;
  last_ = now_seconds;
  if (!last) return kFirstFrameTime;
  return std::clamp(static_cast<float>(now_seconds - *last), 0.0f, kLongestFrameTime);
}
