#include "texts/daily_texts.h"

#include "numbers/numbers.h"
#include "progress/form.h"
#include "progress/local_days.h"
#include "texts/language.h"

namespace {

std::string Say(const Store& store, const TextRow& row) {
  return std::string(InLanguage(store, row.russian, row.english));
}

constexpr TextRow kStreakCaption{"streak", "Серия: ", "Streak: "};
constexpr TextRow kBestStreak{"best", " · лучшая: ", " · best: "};
constexpr TextRow kStreakStarts{"start", "Пройдите все три —\nначнётся серия",
                                "Finish all three\nto start a streak"};
constexpr TextRow kFormCaption{"form", "Форма: ", "Form: "};
constexpr TextRow kOfTheBest{"of_best", " от лучшего", " of your best"};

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

// Better, the same, worse.
std::string_view Arrow(int trend) { return trend > 0 ? "↑" : trend < 0 ? "↓" : "→"; }

}  // namespace

std::string Counted(const Store& store, std::int64_t count, const CountedNoun& noun) {
  std::string_view word;
  if (IsRussian(store)) {
    const std::int64_t tens = (count < 0 ? -count : count) % 100;
    const std::int64_t units = tens % 10;
    word = tens >= 11 && tens <= 14   ? noun.many
           : units == 1               ? noun.one
           : units >= 2 && units <= 4 ? noun.few
                                      : noun.many;
  } else {
    word = count == 1 ? noun.english_one : noun.english_many;
  }
  return std::to_string(count) + " " + std::string(word);
}

std::string StreakText(const Store& store, std::int32_t current, std::int32_t best) {
  if (current == 0 && best == 0) return Say(store, kStreakStarts);
  return Say(store, kStreakCaption) + Counted(store, current, kDays) + Say(store, kBestStreak) +
         FormatNumber(best);
}

std::string FormPercentText(std::optional<double> form) {
  return form ? FormatNumber(FormPercent(*form)) + " %" : "—";
}

std::string RegimeFormText(const Store& store, double form, std::optional<int> trend) {
  std::string text = Say(store, kFormCaption) + FormPercentText(form) + Say(store, kOfTheBest);
  if (trend) text += " " + std::string(Arrow(*trend));
  return text;
}

std::string SkillFormsText(const Store& store, const std::array<std::optional<double>, 3>& forms) {
  std::string text = Say(store, kFormCaption);
  for (std::size_t skill = 0; skill < forms.size(); ++skill) {
    if (skill > 0) text += " · ";
    text += Say(store, kSkillCaptions[skill]) + " " + FormPercentText(forms[skill]);
  }
  return text;
}

std::string LongDateText(const Store& store, std::int64_t day) {
  const CivilDate date = DateOfDay(day);
  const std::string month = Say(store, kMonths[static_cast<std::size_t>(date.month - 1)]);
  if (IsRussian(store)) {
    return std::to_string(date.day) + " " + month + " " + std::to_string(date.year);
  }
  return month + " " + std::to_string(date.day) + ", " + std::to_string(date.year);
}
