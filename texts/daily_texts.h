#pragma once

// The texts of the day's card, the streak, the form and dates, in the player's language.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "texts/text_component.h"

class Store;

inline constexpr TextRow kTodayHeading{"today", "Сегодня", "Today"};
// After the skill's name on a card's entry whose training is finished today.
inline constexpr TextRow kTodayDone{"done", " — готово", " — done"};
// The skills' names by kSkillNames' order (progress/regimes.h).
inline constexpr std::array<TextRow, 3> kSkillCaptions{{
    {"reaction", "Реакция", "Reaction"},
    {"speed", "Скорость", "Speed"},
    {"attention", "Внимание", "Attention"},
}};

// A number and its noun in the right form: Russian "1 день", "3 дня", "11 дней", "21 день";
// English "1 day", "2 days".
struct CountedNoun {
  std::string_view one;   // Russian 1, 21, 31...; English 1
  std::string_view few;   // Russian 2 to 4, 22 to 24...
  std::string_view many;  // Russian 0, 5 to 20, 25 to 30...; English every count but 1
  std::string_view english_one;
  std::string_view english_many;
};
inline constexpr CountedNoun kDays{"день", "дня", "дней", "day", "days"};
inline constexpr CountedNoun kPoints{"очко", "очка", "очков", "point", "points"};
std::string Counted(const Store& store, std::int64_t count, const CountedNoun& noun);

// "Streak: 3 days · best: 7"; before any done day, what starts one.
std::string StreakText(const Store& store, std::int32_t current, std::int32_t best);

// "94 %", the form as a share of the best; "—" for none.
std::string FormPercentText(std::optional<double> form);
// "Form: 94 % of your best ↑": the regime's form and which way its trend goes (1 better, 0 the
// same, -1 worse; none: no trend yet).
std::string RegimeFormText(const Store& store, double form, std::optional<int> trend);
// "Form: Reaction 94 % · Speed — · Attention 88 %".
std::string SkillFormsText(const Store& store, const std::array<std::optional<double>, 3>& forms);

// "1 марта 2024", "March 1, 2024".
std::string LongDateText(const Store& store, std::int64_t day);
