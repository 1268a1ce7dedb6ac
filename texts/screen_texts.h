/*
 * Holds the Russian and English captions of the menu, chooser, statistics, progress, achievements,
 * training and result screens as constant tables. Each class hands itself and a row count to
 * TextComponent, and that count equals the length of its kRows. ReaLang alone overrides Start,
 * because its hint depends on the screen's name; the other classes add just data.
 */
#pragma once

// The text components of every screen.

#include "texts/text_component.h"

// The main menu's captions. When a row is added, raise the count both in the base's argument and
// in the array. A row removed without lowering them still compiles and leaves a blank row at the
// end.
class MenuLang : public TextComponent<MenuLang, 4> {
 public:
  // A string of its own, spelled like the class; renaming the class does not change it.
  static constexpr const char* kClassName = "MenuLang";
  static constexpr std::array<TextRow, 4> kRows{{
      {"play_text", "Играть", "Play"},
      {"bon_text", "Достижения", "Achievements"},
      {"lev_text", "Статистика", "Statistics"},
      // The language button names the language that a press switches to.
      {"lang_text", "EN", "RU"},
  }};
};

// The chooser's captions together with those of its boosters panel, so one component covers both.
class ChooseLang : public TextComponent<ChooseLang, 10> {
 public:
  static constexpr const char* kClassName = "ChooseLang";
  // The three skill names stand again in StatsLang, ProgressLang and kSkillCaptions
  // (texts/daily_texts.h). Rename a skill in all four, or the screens will disagree.
  static constexpr std::array<TextRow, 10> kRows{{
      {"choose_text", "Выберите тренировку", "Choose your training"},
      {"react_text", "Реакция", "Reaction"},
      {"speed_text", "Скорость", "Speed"},
      {"attent_text", "Внимание", "Attention"},
      {"back_text", "Назад", "Back"},
      {"busters_text", "Бустеры", "Boosters"},
      {"boost_exp_name_text", "Множитель опыта(одноразовый)", "Experience Multiplier (One-Time)"},
      {"boost_all_name_text", "Открывалка всех режимов(одноразовая)",
       "Open all trainings (One-Time)"},
      {"watch_text", "Получить ещё", "Get more"},
      {"close_boosters_panel_text", "Закрыть", "Close"},
  }};
};

// The statistics screen's captions without its title, which StatsGuideLang holds
// (texts/guide_texts.h).
class StatsLang : public TextComponent<StatsLang, 13> {
 public:
  static constexpr const char* kClassName = "StatsLang";
  // The rows carry words without figures, so no noun here can follow its number. The streak rows
  // therefore say "(дней)" for any count, where StreakText would pick "3 дня".
  static constexpr std::array<TextRow, 13> kRows{{
      {"react_text", "Реакция", "Reaction"},
      {"speed_text", "Скорость", "Speed"},
      {"attent_text", "Внимание", "Attention"},
      {"back_text", "Назад", "Back"},
      {"react_completed_text",
       "Пройдено тренировок \"реакция\" :", "Trainings completed \"reaction\":"},
      {"speed_completed_text",
       "Пройдено тренировок \"Скорость\" :", "Trainings completed \"speed\":"},
      {"att_completed_text",
       "Пройдено тренировок \"Внимание\" :", "Trainings completed \"attention\":"},
      {"all_completed_text", "Пройдено тренировок (всего) :", "Trainings completed (all) :"},
      {"achievements_completed_text", "Получено достижений :", "Achievements unlocked :"},
      {"boosters_completed_text", "Получено бустеров :", "Boosters received :"},
      {"progress_text", "Прогресс", "Progress"},
      // The days in a row on which the main menu's three trainings of the day were finished.
      {"streak_text", "Текущая серия (дней):", "Current streak (days):"},
      {"best_streak_text", "Лучшая серия (дней):", "Best streak (days):"},
  }};
};

// The progress screen's fixed captions; the chart's own lines are written by its controller.
class ProgressLang : public TextComponent<ProgressLang, 6> {
 public:
  static constexpr const char* kClassName = "ProgressLang";
  // The 30 in the recent row is plain text, tied to no constant. If the chart shows another number
  // of trainings, change both strings by hand; the trend's 10, by contrast, is held to kTrendRun
  // by a static_assert.
  static constexpr std::array<TextRow, 6> kRows{{
      {"title_text", "Прогресс", "Progress"},
      {"react_text", "Реакция", "Reaction"},
      {"speed_text", "Скорость", "Speed"},
      {"attent_text", "Внимание", "Attention"},
      {"recent_text", "Последние 30 тренировок, новые справа",
       "Last 30 trainings, newest on the right"},
      {"back_text", "Назад", "Back"},
  }};
};

// The achievements screen's captions. The hint has one English wording for touch and mouse, unlike
// Speed6HintLang's, which has two.
class ShopLang : public TextComponent<ShopLang, 3> {
 public:
  static constexpr const char* kClassName = "ShopLang";
  static constexpr std::array<TextRow, 3> kRows{{
      {"achievement_hint_text", "Нажмите на достижение для подробностей",
       "Click on the achievement for details"},
      {"back_text", "Назад", "Back"},
      {"close_text", "Закрыть", "Close"},
  }};
};

// The reaction screens' texts: the way back, then a hint chosen by the screen's name.
class ReaLang : public TextComponent<ReaLang, 2> {
 public:
  static constexpr const char* kClassName = "ReaLang";
  // Row 0 goes to label 0 and the hint to label 1, so the order must stay. Row 1 is the hint of a
  // screen that kHints does not list, such as "Reaction_1".
  static constexpr std::array<TextRow, 2> kRows{{
      {"to_menu_text", "В меню", "Menu"},
      {"hint_text", "Жмите на шар, когда он изменит цвет",
       "Click on the ball when it changes color"},
  }};
  struct Hint {
    std::string_view screen;
    // A whole row, so that it can take the place of row 1. Start reads its Russian and English
    // strings alone; a separate click wording added here would not be shown.
    TextRow text;
  };
  // Names are compared whole and the first match wins, so a second entry for the same screen would
  // have no effect.
  static constexpr std::array<Hint, 3> kHints{{
      {"Reaction_2",
       {"hint_text", "Жмите на шар, когда он изменит цвет на жёлтый",
        "Click on the ball when it changes color to yellow"}},
      {"Reaction_5",
       {"hint_text", "Жмите на шары, когда они изменят цвет на жёлтый",
        "Click on the balls when they change color to yellow"}},
      {"Reaction_6",
       {"hint_text", "Жмите на шары столько раз, сколько на них написано",
        "Tap the balls as many times as it says on them"}},
  }};

  // Writes both labels itself and does not call the base's Start, so a third row would need its
  // own line there.
  void Start() override;
};

// Here one ball among several changes, which ReaLang's general hint does not say. With a table of
// its own the hint needs no lookup by screen.
class Rea4Lang : public TextComponent<Rea4Lang, 2> {
 public:
  static constexpr const char* kClassName = "Rea4Lang";
  static constexpr std::array<TextRow, 2> kRows{{
      {"to_menu_text", "В меню", "Menu"},
      {"hint_text", "Жмите на шар, который изменит цвет", "Click on the ball that changes color"},
  }};
};

// What the speed screens share. There is no hint row: SpeedHintLang (texts/guide_texts.h) and
// Speed6HintLang bring the hints.
class SpeedLang : public TextComponent<SpeedLang, 2> {
 public:
  static constexpr const char* kClassName = "SpeedLang";
  static constexpr std::array<TextRow, 2> kRows{{
      {"to_menu_text", "В меню", "Menu"},
      {"points_text", "Очки:", "Points: "},  // the English caption keeps its trailing blank
  }};
};

// The sixth speed regime's hint, beside the texts that every speed screen has.
class Speed6HintLang : public TextComponent<Speed6HintLang, 1> {
 public:
  static constexpr const char* kClassName = "Speed6HintLang";
  // The third string is the tap wording and the fourth the click wording; keep their meaning the
  // same.
  static constexpr std::array<TextRow, 1> kRows{{
      {"hint_text", "Жмите на шар, когда он начнёт двигаться, не раньше",
       "Tap the ball once it starts moving, not before",
       "Click the ball once it starts moving, not before"},
  }};
};

class AttentionLang : public TextComponent<AttentionLang, 2> {
 public:
  static constexpr const char* kClassName = "AttentionLang";
  static constexpr std::array<TextRow, 2> kRows{{
      {"to_menu_text", "В меню", "Menu"},
      {"press_text", "Жмите на шары", "Click on the balls"},
  }};
};

// The same row names as AttentionLang, but the instruction is narrowed to the white balls, since
// in this regime a red one adds 4 s, as its card says.
class Attention6Lang : public TextComponent<Attention6Lang, 2> {
 public:
  static constexpr const char* kClassName = "Attention6Lang";
  static constexpr std::array<TextRow, 2> kRows{{
      {"to_menu_text", "В меню", "Menu"},
      {"press_text", "Жмите на белые шары", "Click on the white balls"},
  }};
};

class ReactionResultPanelLang : public TextComponent<ReactionResultPanelLang, 8> {
 public:
  static constexpr const char* kClassName = "ReactionResultPanelLang";
  // The time captions form two pairs: this training's average and best, then the records of the
  // same two. So "best_time_text" is the best of this training and "best_best_time_text" the
  // record.
  static constexpr std::array<TextRow, 8> kRows{{
      {"res_text", "Результат", "Result"},
      {"mid_time_text", "Среднее время:", "Average time:"},
      {"best_time_text", "Лучшее время:", "Best time:"},
      {"exp_received_text", "Опыта получено:", "Exp received:"},
      {"menu_text", "Меню", "Menu"},
      {"again_text", "Рестарт", "Restart"},
      {"best_mid_time_text", "Лучшее среднее время:", "Best average time:"},
      {"best_best_time_text", "Рекорд за всё время:", "Best time ever:"},
  }};
};

// The restart button's row is "restart_text" here and in AttentionResultLang but "again_text" in
// ReactionResultPanelLang, so rows cannot be copied between the panels unchanged.
class SpeedResultPanelLang : public TextComponent<SpeedResultPanelLang, 6> {
 public:
  static constexpr const char* kClassName = "SpeedResultPanelLang";
  static constexpr std::array<TextRow, 6> kRows{{
      {"res_text", "Результат", "Result"},
      {"points_text", "Очков:", "Points:"},
      {"record_text", "Рекорд:", "Best:"},
      {"exp_received_text", "Опыта получено:", "Exp received:"},
      {"menu_text", "Меню", "Menu"},
      {"restart_text", "Рестарт", "Restart"},
  }};
};

// The result, experience, menu and restart rows repeat SpeedResultPanelLang's word for word;
// change them together to keep the panels alike.
class AttentionResultLang : public TextComponent<AttentionResultLang, 6> {
 public:
  static constexpr const char* kClassName = "AttentionResultLang";
  static constexpr std::array<TextRow, 6> kRows{{
      {"res_text", "Результат", "Result"},
      {"time_text", "Время:", "Time:"},
      {"best_time_text", "Лучшее время:", "Best time:"},
      {"exp_received_text", "Опыта получено:", "Exp received:"},
      {"menu_text", "Меню", "Menu"},
      {"restart_text", "Рестарт", "Restart"},
  }};
};
