#pragma once

#include <cstddef>

// The ids of our texts. Every language's table (texts/russian.cpp, texts/english.cpp) gives
// each id its text, and each counted noun its forms; a table that misses one does not compile,
// and the compiler names the id and the table. The texts keyed by a table's own rows (a
// regime's, a setting's, an achievement's) are not here: the language tables key them by
// those rows (texts/language.h).
enum class TextId {
  // Words that several screens show.
  kReactionCaption,
  kSpeedCaption,
  kAttentionCaption,
  kBack,
  kClose,
  kMenu,
  kToMenu,
  kRestart,
  kResult,
  kExpReceived,
  kBestTime,
  kNewRecord,
  kProgress,
  kStatistics,
  kAchievements,
  kSettingsTitle,
  kBoosters,
  // The main menu. The language button names the language that a press switches to.
  kPlay,
  kLanguageButton,
  // The chooser: its title, its cards beside their regimes' own texts, the boosters panel.
  kChooseTraining,
  kBestCaption,
  kBestAverageCaption,  // a reaction regime's record: its best average
  kLevelCaption,
  kLockedCard,  // {level}
  kExpBoosterOneTime,
  kAllBoosterOneTime,
  kGetMoreBoosters,
  kUseBooster,
  kVideoShowsAnAd,
  kNoAdYet,
  kNoAdNow,
  // The statistics screen.
  kLevelPrefix,
  kReactionCompleted,
  kSpeedCompleted,
  kAttentionCompleted,
  kAllCompleted,
  kAchievementsUnlocked,
  kBoostersReceived,
  kCurrentStreakDays,
  kBestStreakDays,
  // The progress screen. A text with `{name}` in it is filled in (texts/slots.h).
  kLastTrainings,
  kLowerIsBetter,
  kHigherIsBetter,
  kTrainingsCount,
  kNoResultsYet,
  kTrendWaits,  // {count}
  kTrendSame,
  kTrendFaster,  // {amount}: a time with its unit
  kTrendSlower,  // {amount}
  kTrendMore,    // {number} {noun}: the points' count and noun
  kTrendFewer,   // {number} {noun}
  kFormCaption,
  kOfYourBest,
  // The achievements screen.
  kAchievementHint,
  kStepsReached,
  kStepsOf,
  // The trainings.
  kCountdown,
  kReactionHint,
  kOneOfManyHint,
  kAveragePrefix,
  kSpeedHint,
  kFirstMoveHint,
  kPointsSoFar,
  kPressTheBalls,
  kPressTheWhiteBalls,
  kTooEarly,
  kWrongBall,
  kSecondsUnit,
  // The result panels.
  kAverageTime,
  kBestAverageTime,
  kBestTimeEver,
  kPointsScored,
  kRecord,
  kTime,
  kThisTraining,
  kRecords,
  kLevelWaits,
  // A shared result: what its picture says the result is, and how the share went.
  kPictureAverageTime,
  kPicturePoints,
  kPictureTime,
  kPictureSaved,
  kPictureShared,
  kPictureDownloaded,
  kPictureFailed,
  // A result panel whose result the game could not save yet (a full storage, a folder that
  // cannot be written), and what a copy of the game says while another copy holds the save.
  kResultNotSaved,
  kOpenInAnotherWindow,
  kOpenInAnotherTab,
  kPlayHere,
  kTakenOver,
  // The main menu's card of the day and its streak, and dates.
  kToday,
  kTodayDone,
  kStreakCaption,
  kBestStreak,
  kStreakStarts,
  kLongDate,  // {day} {month} {year}
  kJanuary,
  kFebruary,
  kMarch,
  kApril,
  kMay,
  kJune,
  kJuly,
  kAugust,
  kSeptember,
  kOctober,
  kNovember,
  kDecember,
  // The settings screen beyond the settings' own captions, and how a progress file went.
  kSwitchOn,
  kSwitchOff,
  kSwitchOnSpoken,  // what a screen reader says of a switch's state
  kSwitchOffSpoken,
  kProgressFile,
  kExport,
  kImport,
  kFileRefused,
  kFileSaved,
  kFileLoaded,
  kNotProgressFile,
  kFileUnsaved,
  // The ad card's mark.
  kAdMark,
  // What a screen reader says: screens' titles (a training's is its skill's and its number)
  // and the names of buttons that show a picture or a short mark.
  kMainMenuTitle,
  kChooseGameTitle,
  kReactionTitle,
  kSpeedTitle,
  kAttentionTitle,
  kQuitName,
  kLanguageName,
  kUseExpBoosterName,
  kUseAllBoosterName,
  kSkipAdName,
  kExportName,
  kImportName,
  kShareName,
  kAchievementBefore,
  kAchievementAfter,

  kCount
};
inline constexpr std::size_t kTextCount = static_cast<std::size_t>(TextId::kCount);

// The nouns that follow a count, each in the forms that its language's numbers ask for.
enum class NounId { kPoints, kDays, kExpBoosters, kAllBoosters, kCount };
inline constexpr std::size_t kNounCount = static_cast<std::size_t>(NounId::kCount);
