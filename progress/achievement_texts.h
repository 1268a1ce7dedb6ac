#pragma once

#include <array>
#include <string_view>

#include "progress/achievement_steps.h"

// The hint panel's texts of one achievement: its three tasks, one a line with an empty line
// between them, and its reward.
struct AchievementTexts {
  std::string_view task_ru;
  std::string_view reward_ru;
  std::string_view task_en;
  std::string_view reward_en;
};

// By achievement number. Each task names its step's threshold, in both languages. The second
// line of the English reaction task begins with a blank.
inline constexpr std::array<AchievementTexts, kAchievementCount> kAchievementTexts{{
    {"- Достигнуть уровня реакции 4\n\n- Достигнуть уровня реакции 8\n\n"
     "- Достигнуть уровня реакции 12",
     "Открытие режимов реакции",
     "- Reach reaction level 4\n\n - Reach reaction level 8\n\n- Reach reaction level 12",
     "Opening reaction modes"},
    {"- Достигнуть уровня скорости 4\n\n- Достигнуть уровня скорости 8\n\n"
     "- Достигнуть уровня скорости 12",
     "Открытие режимов скорости",
     "- Reach speed level 4\n\n- Reach speed level 8\n\n- Reach speed level 12",
     "Opening speed modes"},
    {"- Достигнуть уровня внимания 4\n\n- Достигнуть уровня внимания 8\n\n"
     "- Достигнуть уровня внимания 12",
     "Открытие режимов внимания",
     "- Reach attention level 4\n\n- Reach attention level 8\n\n- Reach attention level 12",
     "Opening attention modes"},
    {"- Получить 5 бустеров\n\n- Получить 25 бустеров\n\n- Получить 50 бустеров",
     "За рекламу даётся 3 буста", "- Get 5 boosters\n\n- Get 25 boosters\n\n- Get 50 boosters",
     "Advertising gives 3 boosts"},
    {"- Провести 25 тренировок\n\n- Провести 50 тренировок\n\n- Провести 75 тренировок",
     "Тройной опыт за тренировку",
     "- Complete 25 trainings\n\n- Complete 50 trainings\n\n- Complete 75 trainings",
     "Triple experience per training"},
}};
