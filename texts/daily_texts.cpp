/*
 * Joins caption rows, counted nouns and printed numbers into the streak line and the written-out
 * date. No state is kept here: the language comes from the store passed to each call.
 */
#include "texts/daily_texts.h"

#include "numbers/numbers.h"
#include "progress/local_days.h"
#include "texts/language.h"

namespace {

constexpr TextRow kStreakCaption{"streak", "Серия: ", "Streak: "};
constexpr TextRow kBestStreak{"best", " · лучшая: ", " · best: "};
constexpr TextRow kStreakStarts{"start", "Пройдите все три —\nначнётся серия",
                                "Finish all three\nto start a streak"};

constexpr std::array<TextRow, 12> kMonths{{
    {"1", "января", "January"},
    {"2", "февраля", "February"},
    {"3", "марта", "March"},
    {"4", "апреля", "April"},
    {"5", "мая", "May"},
    {"6", "июня", "June"},
    {"7", "июля", "July"},
    {"8", "августа", "August"},
    {"9", "сентября", "September"},
    {"10", "октября", "October"},
    {"11", "ноября", "November"},
    {"12", "декабря", "December"},
}};

}  // namespace

std::string StreakText(const Store& store, std::int32_t current, std::int32_t best) {
  // Both counts must be zero for the starting hint. A lost streak keeps its best: 0 and 7 give
  // "Streak: 0 days · best: 7".
  if (current == 0 && best == 0) return TextOf(store, kStreakStarts);
  return TextOf(store, kStreakCaption) + CountedText(store, current, kDaysName) +
         TextOf(store, kBestStreak) + FormatNumber(best);
}

std::string LongDateText(const Store& store, std::int64_t day) {
  const CivilDate date = DateOfDay(day);
  // Months count from 1 and the table from 0, so March, month 3, is row 2.
  const std::string month = TextOf(store, kMonths[static_cast<std::size_t>(date.month - 1)]);
  if (IsRussian(store)) {
    return FormatNumber(date.day) + " " + month + " " + FormatNumber(date.year);
  }
  return month + " " + FormatNumber(date.day) + ", " + FormatNumber(date.year);
}
