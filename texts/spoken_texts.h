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

// By button name. A name says what the button shows first, where it shows words: the
// language's code, the file buttons' words, the booster's name beside a use button.
inline constexpr std::array<TextRow, 10> kButtonNames{{
    {"Quit", "Выйти из игры", "Quit the game"},
    // The main menu's gear.
    {"Settings", "Настройки", "Settings"},
    // The language button shows the code of the other language.
    {"Language", "EN: сменить язык на английский", "RU: switch the language to Russian"},
    {"ExpUse", "Множитель опыта: использовать", "Experience Multiplier: use one"},
    {"AllUse", "Открывалка всех режимов: использовать", "Open all trainings: use one"},
    {"Skip", "Пропустить рекламу", "Skip the ad"},
    {"SaveFile", "Экспорт: сохранить прогресс в файл", "Export: save progress to a file"},
    {"OpenFile", "Импорт: загрузить прогресс из файла", "Import: load progress from a file"},
    // The ad card's cross.
    {"Close", "Закрыть", "Close"},
    // A result panel's three dots.
    {"Share", "Поделиться результатом", "Share the result"},
}};

// The achievements' medals, by achievement number, are named by the names printed under them
// (texts/guide_texts.h): "Достижение «Мастер реакции»".
inline constexpr std::array<std::string_view, 5> kAchievementButtons{
    "ReactionAchievement", "SpeedAchievement", "AttentionAchievement", "BoostersAchievement",
    "TrainingsAchievement"};
inline constexpr TextRow kAchievementBefore{"achievement", "Достижение «", "Achievement: "};
inline constexpr TextRow kAchievementAfter{"achievement", "»", ""};

// A chooser's card: its screen's title and the card's name, "Реакция 1. Жёлтый сигнал".
inline constexpr std::string_view kTitleAndName = ". ";

}  // namespace spoken
