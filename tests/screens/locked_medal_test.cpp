// A medal of no steps carries no achievement's emblem: beyond the tint of its ring it is the
// same picture for every achievement, so the hint panel's steps not reached point at none.

#include <gtest/gtest.h>

#include <vector>

#include "progress/achievement_steps.h"
#include "screens/achievement_pictures.h"

namespace {

TEST(LockedMedal, EveryAchievementsNoStepPictureIsTheSameBeyondItsRing) {
  const Picture& reaction = *AchievementPictures(kReactionLevelAchievement)[0];
  for (int number = 0; number < kAchievementCount; ++number) {
    const Picture& locked = *AchievementPictures(number)[0];
    ASSERT_EQ(locked.shapes.size(), reaction.shapes.size()) << locked.name;
    for (std::size_t i = 1; i < locked.shapes.size(); ++i) {
      EXPECT_TRUE(locked.shapes[i] == reaction.shapes[i]) << locked.name << " shape " << i;
    }
  }
}

}  // namespace
