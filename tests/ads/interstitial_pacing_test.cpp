#include "ads/interstitial_pacing.h"

#include <gtest/gtest.h>

#include "tunables/tunables.h"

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
  const Tunables defaults;
  for (const Case& c : cases) {
    EXPECT_EQ(InterstitialDue(defaults, c.trainings, c.now, c.last), c.due)
        << c.trainings << " trainings, at " << c.now << " s, the last at " << c.last << " s";
  }
}

// The tunables move both numbers: here from the first training, and 30 s apart.
TEST(InterstitialPacing, TheTunablesSetBothNumbers) {
  struct Case {
    std::int32_t first_after;
    double spacing;
    std::int32_t trainings;
    double now;
    double last;
    bool due;
  };
  const Case cases[] = {
      {1, 30.0, 0, 10.0, -1.0, false},   {1, 30.0, 1, 10.0, -1.0, true},
      {1, 30.0, 1, 129.9, 100.0, false}, {1, 30.0, 1, 130.0, 100.0, true},
      {0, 180.0, 0, 0.0, -1.0, true},    {5, 180.0, 4, 1000.0, -1.0, false},
      {3, 0.0, 3, 100.0, 100.0, true},
  };
  for (const Case& c : cases) {
    Tunables tunables;
    tunables.Set(kAdsFirstAfter, std::int64_t{c.first_after});
    tunables.Set(kAdsSpacing, c.spacing);
    EXPECT_EQ(InterstitialDue(tunables, c.trainings, c.now, c.last), c.due)
        << "first after " << c.first_after << ", " << c.spacing << " s apart: " << c.trainings
        << " trainings, at " << c.now << " s, the last at " << c.last << " s";
  }
}

}  // namespace
