#pragma once

// What the game says once something is reached: a skill's new level, a step of an achievement,
// the day's three trainings done; and what a result's "≈" marks. In the player's language.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class Store;

// Between two things reached on one line: "Реакция: уровень 4 · Достижение «…»: ступень 1".
inline constexpr std::string_view kMomentSeparator = " · ";

// "Реакция: уровень 4" / "Reaction: level 4", by the skill's place in kSkillNames.
std::string LevelReachedText(const Store& store, std::size_t skill, std::int32_t level);
// "Достижение «Упорство»: ступень 1" / "Achievement “Perseverance”: step 1", by the
// achievement's number.
std::string AchievementStepText(const Store& store, int achievement, std::int32_t step);
// "День пройден! Серия: 4 дня" / "Day complete! Streak: 4 days".
std::string DayDoneText(const Store& store, std::int32_t streak);
// "≈ — ответ быстрее 0.1 с: …", `below` being the time as printed.
std::string AnticipationNoteText(const Store& store, std::string_view below);
