/*
 * Fills the named slots of the language table's phrases with the values of a moment just reached.
 * The phrase comes from TextOf and the values are turned into text first, so word order stays with
 * each language.
 */
#include "texts/moment_texts.h"

#include "numbers/numbers.h"
#include "texts/amounts.h"
#include "texts/daily_texts.h"
#include "texts/language.h"
#include "texts/slots.h"

std::string LevelReachedText(const Store& store, std::size_t skill, std::int32_t level) {
  // An index past the captions gives an empty name instead of a read beyond the array.
  const std::string name =
      skill < kSkillCaptions.size() ? TextOf(store, kSkillCaptions[skill]) : "";
  return Filled(TextOf(store, TextId::kLevelReached),
                {{"skill", name}, {"level", FormatNumber(level)}});
}

std::string AchievementStepText(const Store& store, int achievement, std::int32_t step) {
  return Filled(
      TextOf(store, TextId::kAchievementStep),
      {{"name", TextOf(store, achievement, AchievementPart::kName)}, {"step", FormatNumber(step)}});
}

std::string DayDoneText(const Store& store, std::int32_t streak) {
  return Filled(TextOf(store, TextId::kDayDone),
                {{"days", CountedText(store, streak, NounId::kDays)}});
}

std::string AnticipationNoteText(const Store& store, std::string_view below) {
  // The time arrives already printed; only its unit is added here.
  return Filled(TextOf(store, TextId::kAnticipationNote), {{"time", SecondsText(store, below)}});
}
