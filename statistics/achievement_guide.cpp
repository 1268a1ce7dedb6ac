/*
 * Start copies the steps once and labels the medals, and ShowGuide later reads only that copy, so
 * a guide opened before Start would count 0 steps.
 */
#include "statistics/achievement_guide.h"

#include <string>

#include "engine/object.h"
#include "numbers/numbers.h"
#include "texts/guide_texts.h"
#include "texts/language.h"

// ShowGuide uses one number for both the names and steps_, so the two must have the same length.
static_assert(kAchievementNames.size() == kAchievementCount);

void AchievementGuide::Declare(Fields& fields) {
  fields.Add("names", names).Add("title_text", title_text).Add("steps_text", steps_text);
  fields.Op("ShowGuide", [this](double number) { ShowGuide(AchievementNumberOf(number)); });
}

void AchievementGuide::Start() {
  steps_ = ReadAchievementSteps(store());
  // The screen's list may be shorter or longer than the name table; objects beyond the table keep
  // their text.
  for (std::size_t i = 0; i < names.size() && i < kAchievementNames.size(); ++i) {
    const TextRow& name = kAchievementNames[i];
    SetText(names[i], std::string(InLanguage(store(), name.russian, name.english)));
  }
}

void AchievementGuide::ShowGuide(int ach_num) {
  // Must precede the casts below, where a negative number would become a huge index.
  if (!IsAchievementNumber(ach_num)) return;
  const TextRow& name = kAchievementNames[static_cast<std::size_t>(ach_num)];
  SetText(title_text, std::string(InLanguage(store(), name.russian, name.english)));
  SetText(steps_text,
          std::string(InLanguage(store(), kStepsReached.russian, kStepsReached.english)) +
              FormatNumber(steps_[static_cast<std::size_t>(ach_num)]) +
              std::string(InLanguage(store(), kStepsOf.russian, kStepsOf.english)) +
              FormatNumber(static_cast<std::int32_t>(kStepsPerAchievement)));
}
