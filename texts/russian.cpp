// The Russian table: every text of ours in Russian. Some keep their given words exactly,
// blanks and quotes included ("Очки:", "Тренировка начнётся через...   ").

#include <cmath>

#include "texts/keyed_table.h"
#include "texts/language.h"

namespace {

using enum TextId;

// ByKey sorts these into TextId order at compile time, so their order here is free. With a single
// string in the inner braces the mouse words stay empty, and lookups give the touch words for
// either way of pressing. A name in braces within a text is a slot, filled by exactly that name:
// kTrendMore needs {number} and {noun}, as TrendText passes them. Captions such as kTrainingsCount
// end in a blank because the number is appended directly. The "10" and "20" of the trend texts are
// plain words, tied to ProgressSummary::kTrendRun by an assertion in texts/progress_texts.cpp.
constexpr Keyed<TextId, Phrase> kTexts[] = {
    {kReactionCaption, {"Реакция"}},
    {kSpeedCaption, {"Скорость"}},
    {kAttentionCaption, {"Внимание"}},
    {kBack, {"Назад"}},
    {kClose, {"Закрыть"}},
    {kMenu, {"Меню"}},
    {kToMenu, {"В меню"}},
    {kRestart, {"Рестарт"}},
    {kResult, {"Результат"}},
    {kExpReceived, {"Опыта получено:"}},
    {kBestTime, {"Лучшее время:"}},
    {kNewRecord, {"Новый рекорд!"}},
    {kProgress, {"Прогресс"}},
    {kStatistics, {"Статистика"}},
    {kAchievements, {"Достижения"}},
    {kSettingsTitle, {"Настройки"}},
    {kBoosters, {"Бустеры"}},

    {kPlay, {"Играть"}},
    {kLanguageButton, {"EN"}},

    {kChooseTraining, {"Выберите тренировку"}},
    {kBestCaption, {"Рекорд: "}},
    {kBestAverageCaption, {"Лучшее среднее: "}},
    {kLevelCaption, {"Уровень "}},
    // The booster's name with a capital, so that it reads as the booster.
    {kLockedCard, {"Ур.\u00A0{level} или Открывалка"}},
    {kExpBoosterOneTime, {"Множитель опыта(одноразовый)"}},
    {kAllBoosterOneTime, {"Открывалка всех режимов(одноразовая)"}},
    {kGetMoreBoosters, {"Получить ещё"}},
    {kUseBooster, {"Использовать"}},
    {kVideoShowsAnAd, {"Бустер за короткий рекламный ролик"}},
    {kNoAdYet, {"Реклама пока не загрузилась"}},
    {kNoAdNow, {"Рекламы сейчас нет — попробуйте позже"}},

    // No blank between the level's prefix and its number.
    {kLevelPrefix, {"ур."}},
    {kReactionCompleted, {"Пройдено тренировок \"реакция\" :"}},
    {kSpeedCompleted, {"Пройдено тренировок \"Скорость\" :"}},
    {kAttentionCompleted, {"Пройдено тренировок \"Внимание\" :"}},
    {kAllCompleted, {"Пройдено тренировок (всего) :"}},
    {kAchievementsUnlocked, {"Получено достижений :"}},
    {kBoostersReceived, {"Получено бустеров :"}},
    {kCurrentStreakDays, {"Текущая серия (дней):"}},
    {kBestStreakDays, {"Лучшая серия (дней):"}},

    {kLastTrainings, {"Последние 30 тренировок, новые справа"}},
    {kLowerIsBetter, {"Чем меньше, тем лучше"}},
    {kHigherIsBetter, {"Чем больше, тем лучше"}},
    {kTrainingsCount, {"Тренировок: "}},
    {kNoResultsYet, {"Результатов пока нет.\nПройдите эту тренировку — и они появятся здесь."}},
    {kTrendWaits, {"Тренд появится после 20 тренировок (пройдено {count})"}},
    {kTrendSame, {"Последние 10 в среднем не отличаются от прежних"}},
    {kTrendFaster, {"Последние 10 в среднем на {amount} быстрее прежних"}},
    {kTrendSlower, {"Последние 10 в среднем на {amount} медленнее прежних"}},
    {kTrendMore, {"Последние 10 в среднем на {number} {noun} больше прежних"}},
    {kTrendFewer, {"Последние 10 в среднем на {number} {noun} меньше прежних"}},
    {kFormCaption, {"Форма: "}},
    {kOfYourBest, {" от лучшего"}},

    {kAchievementHint, {"Нажмите на достижение для подробностей"}},
    {kStepsReached, {"Пройдено ступеней: "}},
    {kStepsOf, {" из "}},

    // Three blanks before the seconds.
    {kCountdown, {"Тренировка начнётся через...   "}},
    {kReactionHint, {"Жмите на шар, когда он изменит цвет"}},
    {kOneOfManyHint, {"Жмите на шар, который изменит цвет"}},
    // Five blanks before the average.
    {kAveragePrefix, {"Среднее:     "}},
    {kSpeedHint, {"Жмите на синие шары, пока они не исчезли"}},
    {kFirstMoveHint, {"Жмите на шар, когда он начнёт двигаться, не раньше"}},
    {kPointsSoFar, {"Очки:"}},
    {kPressTheBalls, {"Жмите на шары"}},
    {kPressTheWhiteBalls, {"Жмите на белые шары"}},
    {kTooEarly, {"Рано!"}},
    {kWrongBall, {"Не тот"}},
    {kSecondsUnit, {"с"}},

    {kAverageTime, {"Среднее время:"}},
    {kBestAverageTime, {"Лучшее среднее время:"}},
    {kBestTimeEver, {"Рекорд за всё время:"}},
    {kPointsScored, {"Очков:"}},
    {kRecord, {"Рекорд:"}},
    {kTime, {"Время:"}},
    {kThisTraining, {"Эта тренировка"}},
    {kRecords, {"Рекорды"}},
    {kLevelWaits, {"Новый уровень ждёт в главном меню"}},

    {kPictureAverageTime, {"Среднее время"}},
    {kPicturePoints, {"Очки"}},
    {kPictureTime, {"Время"}},
    {kPictureSaved, {"Сохранено: "}},
    {kPictureShared, {"Картинка готова: выберите, куда её отправить"}},
    {kPictureDownloaded, {"Картинка скачана: "}},
    {kPictureFailed, {"Не удалось сохранить картинку: "}},
    {kResultNotSaved, {"Результат пока не сохранён: игра попробует ещё раз"}},
    {kOpenInAnotherWindow, {"Игра уже открыта в другом окне."}},
    {kOpenInAnotherTab, {"Игра уже открыта в другой вкладке."}},
    {kPlayHere, {"Играть здесь"}},
    {kTakenOver, {"Игра перешла в другую вкладку; здесь больше ничего не сохраняется."}},

    {kToday, {"Сегодня"}},
    {kTodayDone, {" — готово"}},
    {kStreakCaption, {"Серия: "}},
    {kBestStreak, {" · лучшая: "}},
    {kStreakStarts, {"Пройдите все три —\nначнётся серия"}},
    {kLongDate, {"{day} {month} {year}"}},
    {kJanuary, {"января"}},
    {kFebruary, {"февраля"}},
    {kMarch, {"марта"}},
    {kApril, {"апреля"}},
    {kMay, {"мая"}},
    {kJune, {"июня"}},
    {kJuly, {"июля"}},
    {kAugust, {"августа"}},
    {kSeptember, {"сентября"}},
    {kOctober, {"октября"}},
    {kNovember, {"ноября"}},
    {kDecember, {"декабря"}},

    {kSwitchOn, {"вкл"}},
    {kSwitchOff, {"выкл"}},
    {kSwitchOnSpoken, {"включено"}},
    {kSwitchOffSpoken, {"выключено"}},
    {kProgressFile, {"Файл прогресса"}},
    {kExport, {"Экспорт"}},
    {kImport, {"Импорт"}},
    {kFileRefused, {"Этот файл не подходит. Прогресс не изменился."}},
    {kFileSaved, {"Прогресс сохранён в файл"}},
    {kFileLoaded, {"Прогресс загружен из файла"}},
    {kNotProgressFile, {"Это не файл прогресса. Прогресс не изменился."}},
    {kFileUnsaved, {"Не удалось записать прогресс из файла. Ничего не изменилось."}},

    {kAdMark, {"Реклама"}},

    {kMainMenuTitle, {"Главное меню"}},
    {kChooseGameTitle, {"Выбор тренировки"}},
    {kReactionTitle, {"Реакция "}},
    {kSpeedTitle, {"Скорость "}},
    {kAttentionTitle, {"Внимание "}},
    {kQuitName, {"Выйти из игры"}},
    {kLanguageName, {"{shown}: сменить язык на английский"}},
    {kUseExpBoosterName, {"Множитель опыта: использовать"}},
    {kUseAllBoosterName, {"Открывалка всех режимов: использовать"}},
    {kSkipAdName, {"Пропустить рекламу"}},
    {kExportName, {"{shown}: сохранить прогресс в файл"}},
    {kImportName, {"{shown}: загрузить прогресс из файла"}},
    {kShareName, {"Поделиться результатом"}},
    {kAchievementBefore, {"Достижение «"}},
    {kAchievementAfter, {"»"}},
};

// The forms are positional, in the order one, few, many, and RussianPlural says which applies: for
// kDays, 1 gives "день", 3 gives "дня" and 5 gives "дней". All three must be filled, since the
// Russian rule can return each of them. Two strings in swapped places would still compile and only
// show up as wrong grammar on screen.
constexpr Keyed<NounId, Noun> kNouns[] = {
    {NounId::kPoints, {"очко", "очка", "очков"}},
    {NounId::kDays, {"день", "дня", "дней"}},
    {NounId::kExpBoosters, {"множитель опыта", "множителя опыта", "множителей опыта"}},
    {NounId::kAllBoosters,
     {"открывалка всех режимов", "открывалки всех режимов", "открывалок всех режимов"}},
};

// This list is searched by skill and number rather than passed through ByKey, so the build does
// not check it for completeness: a regime without a row gets empty texts, and of two rows with the
// same key the first wins. The phrases stand in the order name, rule, hint. Where the third is
// left out, HintOf shows the screen's general text: reaction regime 1 does so, while regime 2 has
// its own hint because only yellow counts there. Durations and penalties in the rules are literal
// words, so they do not follow a change of the regime's real figures.
constexpr RegimeTexts kRegimes[] = {
    {kReactionSkill, 1, {"Жёлтый сигнал"}, {"Жмите, когда шар жёлтый"}},
    {kReactionSkill,
     2,
     {"Жёлтый или синий"},
     {"Жёлтый — да, синий — нет"},
     {"Жмите на шар, когда он изменит цвет на жёлтый"}},
    {kReactionSkill, 3, {"Прыгающий шар"}, {"Ловите прыгающий шар"}},
    {kReactionSkill, 4, {"Один из многих"}, {"Жмите на жёлтый шар"}},
    {kReactionSkill,
     5,
     {"Три шара"},
     {"Каждый жёлтый — по разу"},
     {"Жмите на шары, когда они изменят цвет на жёлтый"}},
    {kReactionSkill,
     6,
     {"Счёт нажатий"},
     {"Жмите по числу на шаре"},
     {"Жмите на шары столько раз, сколько на них написано"}},
    {kSpeedSkill, 1, {"Разминка"}, {"Ловите синие шары, 25\u00A0с"}},
    {kSpeedSkill, 2, {"Два шара"}, {"Ловите синие шары, 30\u00A0с"}},
    {kSpeedSkill, 3, {"Быстрые шары"}, {"Исчезают быстрее, 33\u00A0с"}},
    {kSpeedSkill, 4, {"Четыре шара"}, {"Четыре шара сразу, 30\u00A0с"}},
    {kSpeedSkill,
     5,
     {"Осторожно, красные"},
     {"Синие — да, красные — нет"},
     {"Жмите на синие шары, красные с крестом не трогайте"}},
    {kSpeedSkill, 6, {"Первое движение"}, {"Жмите, когда тронется"}},
    {kAttentionSkill, 1, {"30 шаров"}, {"Уберите все шары быстро"}},
    {kAttentionSkill, 2, {"60 шаров"}, {"Уберите все шары быстро"}},
    {kAttentionSkill, 3, {"90 шаров"}, {"Уберите все шары быстро"}},
    {kAttentionSkill, 4, {"32 шара"}, {"Уберите все шары быстро"}},
    {kAttentionSkill, 5, {"20 крупных шаров"}, {"Уберите все шары быстро"}},
    {kAttentionSkill, 6, {"Белые и красные"}, {"Белые — да, красный: +4\u00A0с"}},
};

// TextIn uses the Setting's value as the index and returns the touch words however the player
// presses, so a caption needs wording that suits both a finger and a mouse.
constexpr Keyed<Setting, Phrase> kSettingCaptions[] = {
    {Setting::kSound, {"Звук"}},
    {Setting::kVibration, {"Вибрация"}},
    {Setting::kColourCues, {"Сигналы не только цветом, но и формой"}},
    {Setting::kReducedMotion, {"Меньше движения"}},
};

// Each task names its step's threshold.
constexpr Keyed<AchievementNumber, AchievementTexts> kAchievementTexts[] = {
    {kReactionLevelAchievement,
     {{"Мастер реакции"},
      {"- Достигнуть уровня реакции 4\n\n- Достигнуть уровня реакции 8\n\n"
       "- Достигнуть уровня реакции 12"},
      {"Открытие режимов реакции"}}},
    {kSpeedLevelAchievement,
     {{"Мастер скорости"},
      {"- Достигнуть уровня скорости 4\n\n- Достигнуть уровня скорости 8\n\n"
       "- Достигнуть уровня скорости 12"},
      {"Открытие режимов скорости"}}},
    {kAttentionLevelAchievement,
     {{"Мастер внимания"},
      {"- Достигнуть уровня внимания 4\n\n- Достигнуть уровня внимания 8\n\n"
       "- Достигнуть уровня внимания 12"},
      {"Открытие режимов внимания"}}},
    {kBoostersAchievement,
     {{"Копилка бустеров"},
      {"- Получить 5 бустеров\n\n- Получить 25 бустеров\n\n- Получить 50 бустеров"},
      {"За рекламу даётся 3 буста"}}},
    {kTrainingsAchievement,
     {{"Упорство"},
      {"- Провести 25 тренировок\n\n- Провести 50 тренировок\n\n- Провести 75 тренировок"},
      {"Тройной опыт за тренировку"}}},
};

// One for 1, 21, 101 ...; a few for 2 to 4, 22 to 24 ...; many for 0, 5 to 20, 25 to 30 ...
// and 11 to 14 of every hundred. A fraction ("7.4") takes the genitive singular, which is the
// few form ("7.4 очка").
PluralForm RussianPlural(double size) {
  // Infinity has to leave here: it equals its own floor, so it would pass the fraction test, and
  // its fmod is not a number, which cannot be converted to int with a defined result.
  if (!std::isfinite(size)) return PluralForm::kMany;
  // For 7.4 the floor is 7, so the two differ and the few form is returned. Fractions must be gone
  // before the digits are taken, or the conversion to int would cut 1.5 down to 1 and pick the
  // singular.
  if (size != std::floor(size)) return PluralForm::kFew;
  // The last two digits decide; fmod is exact, so any whole number gives them.
  const int tens = static_cast<int>(std::fmod(size, 100.0));
  // For 121 tens is 21 and ones is 1. Despite its name, tens holds the last two digits together.
  const int ones = tens % 10;
  // Has to stand before the tests on the last digit: 111 gives tens 11 and ones 1, and would
  // otherwise take the singular, just as 12 to 14 would take the few form.
  if (tens >= 11 && tens <= 14) return PluralForm::kMany;
  // Reached by 1, 21 and 101, whose last two digits are 1, 21 and 1.
  if (ones == 1) return PluralForm::kOne;
  // For 104 tens and ones are both 4, so it counts like 4; 112 never gets here.
  if (ones >= 2 && ones <= 4) return PluralForm::kFew;
  // What remains ends in 0 or in 5 to 9: 100 gives ones 0, and 25 gives ones 5.
  return PluralForm::kMany;
}

}  // namespace

// The word extern is needed because a constexpr object at namespace scope is otherwise local to
// its file, and texts/language.cpp could not link to it. The ByKey arrays are built by the
// compiler, each sized by its key count, so a new text id, noun, setting or achievement needs its
// Russian entry before the program builds again. The regimes member is only a view of kRegimes,
// which lives as long as the program. The spaces before a unit and a percent sign are no-break
// ones, which keep "94 %" on one line. Designated initializers must keep the order in which
// Language declares its members.
extern constexpr Language kRussian{
    .code = "ru",
    .plural = RussianPlural,
    .number = {.decimal_mark = ".", .unit_space = "\u00A0", .percent_space = "\u00A0"},
    .texts = ByKey<kTexts, kTextCount>(),
    .nouns = ByKey<kNouns, kNounCount>(),
    .regimes = kRegimes,
    .settings = ByKey<kSettingCaptions, std::size(kSettings)>(),
    .achievements = ByKey<kAchievementTexts, kAchievementCount>(),
};
