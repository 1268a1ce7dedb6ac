/*
 * Turns stored levels and counts into achievement steps. One function gathers the five values,
 * another counts the thresholds each has reached, and the total is summed from those same steps.
 * The total is written to the store when it is updated, so it is only as fresh as the last such
 * call.
 */
#include "progress/achievement_steps.h"

#include "numbers/numbers.h"
#include "progress/saved_keys.h"
#include "progress/skills.h"
#include "progress/stored_values.h"
#include "storage/store.h"

std::int32_t StepsReached(std::int32_t value, const StepThresholds& thresholds) {
  std::int32_t steps = 0;
  for (const std::int32_t threshold : thresholds) {
    // Reaching a threshold exactly counts: 8 against {4, 8, 12} gives 2 steps.
    if (value >= threshold) ++steps;
  }
  return steps;
}

std::array<std::int32_t, kAchievementCount> ReadAchievementSteps(const Store& store) {
  std::int32_t trainings = 0;
  for (const Skill& skill : kSkills)
    trainings = SaturatingAdd(trainings, ReadCount(store, skill.games));
  // The order must follow AchievementNumber, since the loop below pairs values and thresholds by
  // index.
  const std::array<std::int32_t, kAchievementCount> values{
      ReadLevel(store, kReaction.level), ReadLevel(store, kSpeed.level),
      ReadLevel(store, kAttention.level), ReadCount(store, keys::kBoostsReceived), trainings};
  std::array<std::int32_t, kAchievementCount> steps{};
  for (int number = 0; number < kAchievementCount; ++number) {
    steps[number] = StepsReached(values[number], kStepThresholds[number]);
  }
  return steps;
}

std::int32_t UpdateAchievementsUnlocked(Store& store) {
  std::int32_t unlocked = 0;
  for (const std::int32_t steps : ReadAchievementSteps(store)) unlocked += steps;
  store.SetInt(keys::kAchievementsUnlocked, unlocked);
  return unlocked;
}

bool IsAchievementNumber(int number) { return number >= 0 && number < kAchievementCount; }

int AchievementNumberOf(double number) {
  for (int ach_num = 0; ach_num < kAchievementCount; ++ach_num) {
    // Comparing as doubles, without a cast, leaves 2.5 or NaN matching nothing.
    if (number == ach_num) return ach_num;
  }
  return -1;
}
