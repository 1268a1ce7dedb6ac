/*
 * Builds the day card's lines, the streak summary and long dates from the language's texts. The
 * first two join their pieces with no separator of their own, so blanks and dashes must be in the
 * texts; the date fills a template, which lets a language order its parts.
 */
#include "texts/daily_texts.h"

#include "numbers/numbers.h"
#include "progress/local_days.h"
#include "texts/amounts.h"
#include "texts/language.h"
#include "texts/slots.h"

namespace {

// Calendar order matters: LongDateText indexes this with the month less one, so month 3 reads
// index 2, March.
constexpr std::array<TextId, 12> kMonths{TextId::kJanuary, TextId::kFebruary, TextId::kMarch,
                                         TextId::kApril,   TextId::kMay,      TextId::kJune,
                                         TextId::kJuly,    TextId::kAugust,   TextId::kSeptember,
                                         TextId::kOctober, TextId::kNovember, TextId::kDecember};

}  // namespace

std::string TodayEntryLine(const Store& store, std::size_t skill, bool done, ChoiceReason reason) {
  // An index past the captions gives an empty name instead of a read outside the array.
  std::string line = skill < kSkillCaptions.size() ? TextOf(store, kSkillCaptions[skill]) : "";
  if (done) return line + TextOf(store, TextId::kTodayDone);
  switch (reason) {
    case ChoiceReason::kSlipping:
      return line + TextOf(store, TextId::kTodaySlipping);
    case ChoiceReason::kNotPlayedLately:
      return line + TextOf(store, TextId::kTodayNotLately);
    case ChoiceReason::kNew:
      break;
  }
  return line + TextOf(store, TextId::kTodayNew);
}

std::string StreakText(const Store& store, std::int32_t current, std::int32_t best) {
  // Both must be zero: a current 0 with a best of 7 still prints the counts.
  if (current == 0 && best == 0) return TextOf(store, TextId::kStreakStarts);
  return TextOf(store, TextId::kStreakCaption) + CountedText(store, current, NounId::kDays) +
         TextOf(store, TextId::kBestStreak) + FormatNumber(best);
}

std::string LongDateText(const Store& store, std::int64_t day) {
  const CivilDate date = DateOfDay(day);
  return Filled(TextOf(store, TextId::kLongDate),
                {{"day", FormatNumber(date.day)},
                 {"month", TextOf(store, kMonths[static_cast<std::size_t>(date.month - 1)])},
                 {"year", FormatNumber(date.year)}});
}
