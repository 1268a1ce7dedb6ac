#pragma once

#include <array>
#include <cstdint>

class Store;

// The five achievements of the achievements screen, by number: the index of every
// per-achievement array and the argument of its button.
enum AchievementNumber : int {
  kReactionLevelAchievement = 0,
  kSpeedLevelAchievement = 1,
  kAttentionLevelAchievement = 2,
  kBoostersAchievement = 3,
  kTrainingsAchievement = 4,
};
inline constexpr int kAchievementCount = 5;
inline constexpr int kStepsPerAchievement = 3;

using StepThresholds = std::array<std::int32_t, kStepsPerAchievement>;

// What each achievement's steps ask for, by achievement number: a skill level, boosters
// received, trainings completed by all three skills together.
inline constexpr std::array<StepThresholds, kAchievementCount> kStepThresholds{{
    {4, 8, 12},
    {4, 8, 12},
    {4, 8, 12},
    {5, 25, 50},
    {25, 50, 75},
}};

// The steps reached, 0 to 3: how many of the thresholds the value has reached.
std::int32_t StepsReached(std::int32_t value, const StepThresholds& thresholds);

// The steps reached of every achievement, by achievement number, from the saved keys.
std::array<std::int32_t, kAchievementCount> ReadAchievementSteps(const Store& store);

// The achievement steps reached in all (0 to 15), which the statistics screen shows as the
// achievements unlocked; written under "AchievementsUnlocked" so that the key always agrees
// with the achievements screen, and returned.
std::int32_t UpdateAchievementsUnlocked(Store& store);

bool IsAchievementNumber(int number);
// A button's number as an achievement number; -1 for a number that names none.
int AchievementNumberOf(double number);
