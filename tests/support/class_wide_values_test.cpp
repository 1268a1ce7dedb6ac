// The guard of class-wide values puts back what a test changed, the values the game changes
// by itself included.

#include "tests/support/class_wide_values.h"

#include <gtest/gtest.h>

#include "reaction/countdown.h"
#include "reaction/reaction_game_4.h"

TEST(KeepClassWideValues, PutsBackEveryValueWhateverTheTestChanged) {
  const bool flag = StartTextController::start_game;
  const float average = SpecialReactionGame::med_time;
  {
    const KeepClassWideValues kept;
    StartTextController::start_game = !flag;
    SpecialReactionGame::med_time = average + 1.0f;
    {
      const KeepValue one(SpecialReactionGame::med_time);
      SpecialReactionGame::med_time = average + 2.0f;
    }
    EXPECT_EQ(SpecialReactionGame::med_time, average + 1.0f);
  }
  EXPECT_EQ(StartTextController::start_game, flag);
  EXPECT_EQ(SpecialReactionGame::med_time, average);
}
