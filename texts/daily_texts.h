#pragma once

// The texts of the day's card and its streak, the skills' names, and dates, in the player's
// language.

#include <array>
#include <cstdint>
#include <string>

#include "texts/amounts.h"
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

inline constexpr CountedName kDaysName{"день", "дня", "дней", "day", "days"};

// "Серия: 3 дня · лучшая: 7" / "Streak: 3 days · best: 7"; before any done day, what starts
// one.
std::string StreakText(const Store& store, std::int32_t current, std::int32_t best);

// "1 марта 2024" / "March 1, 2024".
std::string LongDateText(const Store& store, std::int64_t day);
