/*
 * Writes the achievements' names when the screen starts and, through ShowGuide, one achievement's
 * name with its steps reached out of the full number. Start reads the steps into steps_ once and
 * ShowGuide formats from that copy, so before Start they are all zero.
 */
#include "statistics/achievement_guide.h"

#include <string>

#include "engine/object.h"
#include "numbers/numbers.h"
#include "texts/language.h"

void AchievementGuide::Declare(Fields& fields) {
  fields.Add("names", names).Add("title_text", title_text).Add("steps_text", steps_text);
  fields.Op("ShowGuide", [this](double number) { ShowGuide(AchievementNumberOf(number)); });
}

void AchievementGuide::Start() {
  steps_ = ReadAchievementSteps(store());
  for (std::size_t i = 0; i < names.size() && i < kAchievementCount; ++i) {
    SetText(names[i], TextOf(store(), static_cast<int>(i), AchievementPart::kName));
  }
}

void AchievementGuide::ShowGuide(int ach_num) {
  // Checked before the number is cast to an unsigned index, where a negative one would become
  // huge.
  if (!IsAchievementNumber(ach_num)) return;
  SetText(title_text, TextOf(store(), ach_num, AchievementPart::kName));
  SetText(steps_text, TextOf(store(), TextId::kStepsReached) +
                          FormatNumber(steps_[static_cast<std::size_t>(ach_num)]) +
                          TextOf(store(), TextId::kStepsOf) +
                          FormatNumber(static_cast<std::int32_t>(kStepsPerAchievement)));
}
