// The fingers on a touch screen, frame by frame, as the front ends hand them to the engine.

#include "engine/fingers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One frame's touches as "finger:phase" words, for example "0:began 1:moved".
std::string Frame(Fingers& fingers) {
  static const char* const kPhases[] = {"began", "moved", "stationary", "ended", "cancelled"};
  std::string words;
  for (const Touch& touch : fingers.TakeFrame()) {
    if (!words.empty()) words += ' ';
    words += std::to_string(touch.finger) + ":" + kPhases[static_cast<int>(touch.phase)];
  }
  return words;
}

}  // namespace

TEST(Fingers, ATapBetweenTwoFramesBeginsThenEnds) {
  Fingers fingers;
  fingers.Down(7, {1.0f, 2.0f});
  fingers.Up(7, {1.5f, 2.0f}, false);
  EXPECT_EQ(Frame(fingers), "0:began");
  EXPECT_EQ(Frame(fingers), "0:ended");
  EXPECT_EQ(Frame(fingers), "");
  EXPECT_TRUE(fingers.empty());
}

TEST(Fingers, AFingerMovesStandsStillAndIsTakenAway) {
  Fingers fingers;
  fingers.Down(1, {0.0f, 0.0f});
  EXPECT_EQ(Frame(fingers), "0:began");
  EXPECT_EQ(Frame(fingers), "0:stationary");
  fingers.Move(1, {0.5f, 0.0f});
  fingers.Move(1, {0.7f, 0.0f});
  const std::vector<Touch> moved = fingers.TakeFrame();
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].phase, TouchPhase::kMoved);
  EXPECT_EQ(moved[0].x, 0.7f);  // the last place of the move
  EXPECT_EQ(Frame(fingers), "0:stationary");
  fingers.Up(1, {0.7f, 0.0f}, true);
  EXPECT_EQ(Frame(fingers), "0:cancelled");
  EXPECT_EQ(Frame(fingers), "");
}

TEST(Fingers, NumbersAreTheSmallestFree) {
  Fingers fingers;
  fingers.Down(10, {});
  fingers.Down(11, {});
  fingers.Down(10, {});  // the same finger again: no new one
  EXPECT_EQ(Frame(fingers), "0:began 1:began");
  fingers.Up(10, {}, false);
  EXPECT_EQ(Frame(fingers), "0:ended 1:stationary");
  fingers.Down(12, {});
  fingers.Move(99, {});  // unknown fingers change nothing
  fingers.Up(98, {}, false);
  EXPECT_EQ(Frame(fingers), "1:stationary 0:began");
}
