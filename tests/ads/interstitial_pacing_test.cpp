#include "ads/interstitial_pacing.h"

#include <gtest/gtest.h>

namespace {

// When an interstitial may come: from the third completed training since the game started,
// and then three minutes of real time after the last one asked for, not a moment before.
TEST(InterstitialPacing, DueFromTheThirdTrainingAndThreeMinutesApart) {
  struct Case {
    std::int32_t trainings;
    double now;
    double last;
    bool due;
  };
  const Case cases[] = {
      {0, 10.0, -1.0, false},
      {1, 60.0, -1.0, false},
      {2, 600.0, -1.0, false},
      {3, 90.0, -1.0, true},
      {40, 90.0, -1.0, true},
      // A long run without ads still waits for the third training.
      {2, 100000.0, -1.0, false},
      {3, 100.0, 100.0, false},
      {3, 279.9, 100.0, false},
      {3, 280.0, 100.0, true},
      {7, 5000.0, 100.0, true},
      // The first of the game may come at its very start.
      {3, 0.0, -1.0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InterstitialDue(c.trainings, c.now, c.last), c.due)
        << c.trainings << " trainings, at " << c.now << " s, the last at " << c.last << " s";
  }
}

}  // namespace
