#pragma once

// What a screen reader says that a screen does not show in words: the title of each screen,
// and the names of the buttons that show a picture or a short mark instead of words.

#include <array>
#include <string_view>

#include "texts/text_component.h"

namespace spoken {

// By screen name; a training's title is its skill and its number: "Reaction_3" is read
// "Reaction 3".
inline constexpr std::array<TextRow, 6> kMenuTitles{{
    {"MainMenu", "Главное меню", "Main menu"},
    {"ChooseGame", "Выбор тренировки", "Choose your training"},
    {"Statistics", "Статистика", "Statistics"},
    {"Achievements", "Достижения", "Achievements"},
    {"Progress", "Прогресс", "Progress"},
    {"Settings", "Настройки", "Settings"},
}};
inline constexpr std::array<TextRow, 3> kSkillTitles{{
    {"Reaction_", "Реакция ", "Reaction "},
    {"Speed_", "Скорость ", "Speed "},
    {"Attention_", "Внимание ", "Attention "},
}};

// By button name.
inline constexpr std::array<TextRow, 15> kButtonNames{{
    {"Quit", "Выйти из игры", "Quit the game"},
    // The main menu's gear.
    {"Settings", "Настройки", "Settings"},
    // The language button shows the code of the other language.
    {"Language", "Сменить язык на английский", "Switch the language to Russian"},
    {"ExpUse", "Использовать множитель опыта", "Use an experience multiplier"},
    {"AllUse", "Использовать открывалку всех режимов", "Use an open-all-trainings pass"},
    {"ReactionAchievement", "Достижение «Реакция»", "Achievement: reaction"},
    {"SpeedAchievement", "Достижение «Скорость»", "Achievement: speed"},
    {"AttentionAchievement", "Достижение «Внимание»", "Achievement: attention"},
    {"BoostersAchievement", "Достижение «Бустеры»", "Achievement: boosters"},
    {"TrainingsAchievement", "Достижение «Тренировки»", "Achievement: trainings"},
    {"Skip", "Пропустить рекламу", "Skip the ad"},
    {"SaveFile", "Сохранить прогресс в файл", "Save the progress to a file"},
    {"OpenFile", "Загрузить прогресс из файла", "Load the progress from a file"},
    // The ad card's cross.
    {"Close", "Закрыть", "Close"},
    // A result panel's three dots.
    {"Share", "Поделиться результатом", "Share the result"},
}};

}  // namespace spoken
