#pragma once

// The texts of the day's card and its streak, the skills' names, and dates, in the player's
// language.

#include <array>
#include <cstdint>
#include <string>

#include "progress/daily_choice.h"
#include "texts/text_ids.h"

class Store;

// The skills' names by kSkillNames' order (progress/regimes.h).
inline constexpr std::array<TextId, 3> kSkillCaptions{
    TextId::kReactionCaption, TextId::kSpeedCaption, TextId::kAttentionCaption};

// An entry's line under its regime's name: its skill, and that it is done ("Реакция — готово")
// or why it was chosen ("Реакция · новое" / "Reaction · new").
std::string TodayEntryLine(const Store& store, std::size_t skill, bool done, ChoiceReason reason);

// "Серия: 3 дня · лучшая: 7" / "Streak: 3 days · best: 7"; before any done day, what starts
// one.
std::string StreakText(const Store& store, std::int32_t current, std::int32_t best);

// "1 марта 2024" / "March 1, 2024".
std::string LongDateText(const Store& store, std::int64_t day);
