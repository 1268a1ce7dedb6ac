#pragma once

// Texts that tell a new player what a regime is, what a result means and what is still
// locked: the chooser's cards, the result panels' captions and marks, the speed screens'
// hints.

#include <array>
#include <string>
#include <string_view>

#include "texts/amounts.h"
#include "texts/text_component.h"

// One regime's card on the chooser: its name and its rule in one short line, which the card's
// narrow column holds at a size that a phone shows readably.
struct RegimeCardText {
  std::string_view screen;
  TextRow name;
  TextRow rule;
};

inline constexpr std::array<RegimeCardText, 18> kRegimeCardTexts{{
    {"Reaction_1",
     {"name", "Жёлтый сигнал", "Yellow signal"},
     {"rule", "Жмите, когда шар жёлтый", "Tap when it turns yellow", "Click when it turns yellow"}},
    {"Reaction_2",
     {"name", "Жёлтый или синий", "Yellow or blue"},
     {"rule", "Жёлтый — да, синий — нет", "Yellow — tap, blue — wait",
      "Yellow — click, blue — wait"}},
    {"Reaction_3",
     {"name", "Прыгающий шар", "Jumping ball"},
     {"rule", "Ловите прыгающий шар", "Catch the jumping ball"}},
    {"Reaction_4",
     {"name", "Один из многих", "One of many"},
     {"rule", "Жмите на жёлтый шар", "Tap the one turning yellow", "Click the one turning yellow"}},
    {"Reaction_5",
     {"name", "Три шара", "Three balls"},
     {"rule", "Каждый жёлтый — по разу", "Tap each yellow ball once",
      "Click each yellow ball once"}},
    {"Reaction_6",
     {"name", "Счёт нажатий", "Count the taps"},
     {"rule", "Жмите по числу на шаре", "Tap as many times as shown", "Click as often as shown"}},
    {"Speed_1",
     {"name", "Разминка", "Warm-up"},
     {"rule", "Ловите синие шары, 25\u00A0с", "Catch the blue balls for 25\u00A0s"}},
    {"Speed_2",
     {"name", "Два шара", "Two balls"},
     {"rule", "Ловите синие шары, 30\u00A0с", "Catch the blue balls for 30\u00A0s"}},
    {"Speed_3",
     {"name", "Быстрые шары", "Quick balls"},
     {"rule", "Исчезают быстрее, 33\u00A0с", "Balls vanish sooner, 33\u00A0s"}},
    {"Speed_4",
     {"name", "Четыре шара", "Four balls"},
     {"rule", "Четыре шара сразу, 30\u00A0с", "Four balls at once, 30\u00A0s"}},
    {"Speed_5",
     {"name", "Осторожно, красные", "Mind the red"},
     {"rule", "Синие — да, красные — нет", "Blue — tap, red — don't", "Blue — click, red — don't"}},
    {"Speed_6",
     {"name", "Первое движение", "First move"},
     {"rule", "Жмите, когда тронется", "Tap as soon as it moves", "Click as soon as it moves"}},
    {"Attention_1",
     {"name", "30 шаров", "30 balls"},
     {"rule", "Уберите все шары быстро", "Clear all balls quickly"}},
    {"Attention_2",
     {"name", "60 шаров", "60 balls"},
     {"rule", "Уберите все шары быстро", "Clear all balls quickly"}},
    {"Attention_3",
     {"name", "90 шаров", "90 balls"},
     {"rule", "Уберите все шары быстро", "Clear all balls quickly"}},
    {"Attention_4",
     {"name", "32 шара", "32 balls"},
     {"rule", "Уберите все шары быстро", "Clear all balls quickly"}},
    {"Attention_5",
     {"name", "20 крупных шаров", "20 big balls"},
     {"rule", "Уберите все шары быстро", "Clear all balls quickly"}},
    {"Attention_6",
     {"name", "Белые и красные", "White and red"},
     {"rule", "Белые — да, красный +4\u00A0с", "White only; red adds 4\u00A0s"}},
}};

// The card's texts of a regime's screen; null for a screen without a card.
const RegimeCardText* FindRegimeCardText(std::string_view screen);

// What a locked card of a special regime says: the skill's level that opens it
// ("Level 15 or an open-all pass"), or the booster that opens every regime for a training.
std::string LockedCardText(const Store& store);
// A record's caption before its number, on the chooser's cards and the progress screen.
inline constexpr TextRow kBestCaption{"best", "Рекорд: ", "Best: "};
// The record of a regime that has none yet.
inline constexpr std::string_view kNoRecordText = "—";

// The result panels' captions beyond the rows: which lines are this training and which the
// records, and the mark of a record just improved.
class ResultGuideLang : public TextComponent<ResultGuideLang, 4> {
 public:
  static constexpr const char* kClassName = "ResultGuideLang";
  static constexpr std::array<TextRow, 4> kRows{{
      {"this_training_text", "Эта тренировка", "This training"},
      {"records_text", "Рекорды", "Records"},
      {"new_record_text", "Новый рекорд!", "New record!"},
      {"new_record2_text", "Новый рекорд!", "New record!"},
  }};
};

// The level line under a result: "Level 3" and the news of a level that waits.
inline constexpr TextRow kLevelCaption{"level", "Уровень ", "Level "};
// Between the level a skill holds and the one this training's experience leads it to.
inline constexpr std::string_view kLevelLeadsTo = " → ";
inline constexpr TextRow kLevelWaits{"level_waits", "Новый уровень ждёт в главном меню",
                                     "A new level awaits on the main menu"};

// The speed screens' hint line, chosen by the screen's name.
class SpeedHintLang : public TextComponent<SpeedHintLang, 1> {
 public:
  static constexpr const char* kClassName = "SpeedHintLang";
  static constexpr std::array<TextRow, 1> kRows{{
      {"hint_text", "Жмите на синие шары, пока они не исчезли",
       "Tap the blue balls before they vanish", "Click the blue balls before they vanish"},
  }};
  struct Hint {
    std::string_view screen;
    TextRow text;
  };
  static constexpr std::array<Hint, 1> kHints{{
      {"Speed_5",
       {"hint_text", "Жмите на синие шары, красные с крестом не трогайте",
        "Tap the blue balls; leave the red ones with a cross alone",
        "Click the blue balls; leave the red ones with a cross alone"}},
  }};

  void Start() override;
};

// The statistics screen's title.
class StatsGuideLang : public TextComponent<StatsGuideLang, 1> {
 public:
  static constexpr const char* kClassName = "StatsGuideLang";
  static constexpr std::array<TextRow, 1> kRows{{
      {"title_text", "Статистика", "Statistics"},
  }};
};

// The achievements' names, by achievement number, under their medals and as the hint
// panel's title; and how many of an achievement's steps are reached.
inline constexpr std::array<TextRow, 5> kAchievementNames{{
    {"name", "Мастер реакции", "Reaction master"},
    {"name", "Мастер скорости", "Speed master"},
    {"name", "Мастер внимания", "Attention master"},
    {"name", "Копилка бустеров", "Booster collector"},
    {"name", "Упорство", "Perseverance"},
}};
inline constexpr TextRow kStepsReached{"steps", "Пройдено ступеней: ", "Steps completed: "};
inline constexpr TextRow kStepsOf{"of", " из ", " of "};

// The boosters panel's lines: what the video button does, why it waits, or that no ad has
// come; and what a watched video earned, told on the chooser that reloads after it.
inline constexpr TextRow kVideoShowsAnAd{"video", "Покажем короткий рекламный ролик",
                                         "Plays a short ad"};
inline constexpr TextRow kNoAdYet{"no_ad", "Реклама пока не загрузилась", "No ad available yet"};
inline constexpr TextRow kNoAdNow{"no_ad_now", "Рекламы сейчас нет — попробуйте позже",
                                  "No ad right now — try again later"};
// The boosters panel's title, and its use buttons' word.
inline constexpr TextRow kBoostersTitle{"boosters_title", "Бустеры", "Boosters"};
inline constexpr TextRow kUseBooster{"use", "Использовать", "Use"};
// The boosters by the names that the panel gives them, counted: "+3 множителя опыта".
inline constexpr CountedName kExpBoosterName{"множитель опыта", "множителя опыта",
                                             "множителей опыта", "experience multiplier",
                                             "experience multipliers"};
inline constexpr CountedName kAllBoosterName{"открывалка всех режимов", "открывалки всех режимов",
                                             "открывалок всех режимов", "open-all pass",
                                             "open-all passes"};
