// The English table: every text of ours in English, in American spelling. A text that tells
// the player to press says "Tap", and "Click" to a mouse where the two differ; some keep their
// given words exactly, blanks included ("Points: ", "Training starts in...   ").

#include "texts/keyed_table.h"
#include "texts/language.h"

namespace {

using enum TextId;

// Each row is tied to its text by the id, and ByKey builds the language's table from the rows.
// Names in braces are slots that must match the caller's: LongDateText fills {month}, {day} and
// {year}, so day 1 of month 3 in 2024 reads "March 1, 2024". Blanks at the ends of captions are
// part of the text, because the callers join the pieces directly: StreakText with 3 and 7 gives
// "Streak: 3 days · best: 7", and a trimmed caption would run into its number. The seconds unit
// has no blank, since SecondsText puts the language's unit space before it.
constexpr Keyed<TextId, Phrase> kTexts[] = {
    {kReactionCaption, {"Reaction"}},
    {kSpeedCaption, {"Speed"}},
    {kAttentionCaption, {"Attention"}},
    {kBack, {"Back"}},
    {kClose, {"Close"}},
    {kMenu, {"Menu"}},
    {kToMenu, {"Menu"}},
    {kRestart, {"Restart"}},
    {kResult, {"Result"}},
    {kExpReceived, {"Exp received:"}},
    {kBestTime, {"Best time:"}},
    {kNewRecord, {"New record!"}},
    {kProgress, {"Progress"}},
    {kStatistics, {"Statistics"}},
    {kAchievements, {"Achievements"}},
    {kSettingsTitle, {"Settings"}},
    {kBoosters, {"Boosters"}},

    {kPlay, {"Play"}},
    {kLanguageButton, {"RU"}},

    {kChooseTraining, {"Choose your training"}},
    {kBestCaption, {"Best: "}},
    {kLevelCaption, {"Level "}},
    {kLockedCardPass, {" or an open-all pass"}},
    {kExpBoosterOneTime, {"Experience Multiplier (One-Time)"}},
    {kAllBoosterOneTime, {"Open all trainings (One-Time)"}},
    {kGetMoreBoosters, {"Get more"}},
    {kUseBooster, {"Use"}},
    {kVideoShowsAnAd, {"Plays a short ad"}},
    {kNoAdYet, {"No ad available yet"}},
    {kNoAdNow, {"No ad right now — try again later"}},

    // A blank between the level's prefix and its number.
    {kLevelPrefix, {"lvl "}},
    {kReactionCompleted, {"Trainings completed \"reaction\":"}},
    {kSpeedCompleted, {"Trainings completed \"speed\":"}},
    {kAttentionCompleted, {"Trainings completed \"attention\":"}},
    {kAllCompleted, {"Trainings completed (all) :"}},
    {kAchievementsUnlocked, {"Achievements unlocked :"}},
    {kBoostersReceived, {"Boosters received :"}},
    {kCurrentStreakDays, {"Current streak (days):"}},
    {kBestStreakDays, {"Best streak (days):"}},

    {kLastTrainings, {"Last 30 trainings, newest on the right"}},
    {kLowerIsBetter, {"Lower is better"}},
    {kHigherIsBetter, {"Higher is better"}},
    {kTrainingsCount, {"Trainings: "}},
    {kNoResultsYet, {"No results yet.\nComplete this training and they will show up here."}},
    {kTrendWaits, {"The trend appears after 20 trainings ({count} so far)"}},
    {kTrendSame, {"Last 10: the same on average as the 10 before"}},
    {kTrendFaster, {"Last 10: {amount} faster on average than the 10 before"}},
    {kTrendSlower, {"Last 10: {amount} slower on average than the 10 before"}},
    {kTrendMore, {"Last 10: {number} more {noun} on average than the 10 before"}},
    {kTrendFewer, {"Last 10: {number} fewer {noun} on average than the 10 before"}},
    {kFormCaption, {"Form: "}},
    {kOfYourBest, {" of your best"}},

    {kAchievementHint, {"Click on the achievement for details"}},
    {kStepsReached, {"Steps completed: "}},
    {kStepsOf, {" of "}},

    // Three blanks before the seconds.
    {kCountdown, {"Training starts in...   "}},
    {kReactionHint, {"Click on the ball when it changes color"}},
    {kOneOfManyHint, {"Click on the ball that changes color"}},
    // Five blanks before the average.
    {kAveragePrefix, {"Average:     "}},
    {kSpeedHint,
     {"Tap the blue balls before they vanish", "Click the blue balls before they vanish"}},
    {kFirstMoveHint,
     {"Tap the ball once it starts moving, not before",
      "Click the ball once it starts moving, not before"}},
    // The running points' caption keeps its trailing blank.
    {kPointsSoFar, {"Points: "}},
    {kPressTheBalls, {"Click on the balls"}},
    {kPressTheWhiteBalls, {"Click on the white balls"}},
    {kTooEarly, {"Too early!"}},
    {kWrongBall, {"Not this one"}},
    {kSecondsUnit, {"s"}},

    {kAverageTime, {"Average time:"}},
    {kBestAverageTime, {"Best average time:"}},
    {kBestTimeEver, {"Best time ever:"}},
    {kPointsScored, {"Points:"}},
    {kRecord, {"Best:"}},
    {kTime, {"Time:"}},
    {kThisTraining, {"This training"}},
    {kRecords, {"Records"}},
    {kLevelWaits, {"A new level awaits on the main menu"}},

    {kPictureAverageTime, {"Average time"}},
    {kPicturePoints, {"Points"}},
    {kPictureTime, {"Time"}},
    {kPictureSaved, {"Saved to "}},
    {kPictureShared, {"Picture ready: choose where to send it"}},
    {kPictureDownloaded, {"Picture downloaded: "}},
    {kPictureFailed, {"Could not save the picture: "}},
    {kResultNotSaved, {"The result is not saved yet: the game will try again"}},
    {kOpenInAnotherWindow, {"The game is already open in another window."}},
    {kOpenInAnotherTab, {"The game is already open in another tab."}},
    {kPlayHere, {"Play here"}},
    {kTakenOver, {"The game has moved to another tab; nothing more is saved here."}},

    {kToday, {"Today"}},
    {kTodayDone, {" — done"}},
    {kStreakCaption, {"Streak: "}},
    {kBestStreak, {" · best: "}},
    {kStreakStarts, {"Finish all three\nto start a streak"}},
    {kLongDate, {"{month} {day}, {year}"}},
    {kJanuary, {"January"}},
    {kFebruary, {"February"}},
    {kMarch, {"March"}},
    {kApril, {"April"}},
    {kMay, {"May"}},
    {kJune, {"June"}},
    {kJuly, {"July"}},
    {kAugust, {"August"}},
    {kSeptember, {"September"}},
    {kOctober, {"October"}},
    {kNovember, {"November"}},
    {kDecember, {"December"}},

    {kSwitchOn, {"on"}},
    {kSwitchOff, {"off"}},
    {kProgressFile, {"Progress file"}},
    {kExport, {"Export"}},
    {kImport, {"Import"}},
    {kFileRefused, {"This file cannot be used. Nothing was changed."}},
    {kFileSaved, {"Progress saved to file"}},
    {kFileLoaded, {"Progress loaded from file"}},
    {kNotProgressFile, {"This is not a progress file. Nothing was changed."}},
    {kFileUnsaved, {"The game could not store this file. Nothing was changed."}},

    {kAdMark, {"Ad"}},

    {kMainMenuTitle, {"Main menu"}},
    {kChooseGameTitle, {"Choose your training"}},
    {kReactionTitle, {"Reaction "}},
    {kSpeedTitle, {"Speed "}},
    {kAttentionTitle, {"Attention "}},
    {kQuitName, {"Quit the game"}},
    {kLanguageName, {"{shown}: switch the language to Russian"}},
    {kUseExpBoosterName, {"Experience Multiplier: use one"}},
    {kUseAllBoosterName, {"Open all trainings: use one"}},
    {kSkipAdName, {"Skip the ad"}},
    {kExportName, {"{shown}: save progress to a file"}},
    {kImportName, {"{shown}: load progress from a file"}},
    {kShareName, {"Share the result"}},
    {kAchievementBefore, {"Achievement: "}},
    {kAchievementAfter, {""}},
};

// English counts have no few form.
constexpr Keyed<NounId, Noun> kNouns[] = {
    {NounId::kPoints, {"point", {}, "points"}},
    {NounId::kDays, {"day", {}, "days"}},
    {NounId::kExpBoosters, {"experience multiplier", {}, "experience multipliers"}},
    {NounId::kAllBoosters, {"open-all pass", {}, "open-all passes"}},
};

constexpr RegimeTexts kRegimes[] = {
    {kReactionSkill,
     1,
     {"Yellow signal"},
     {"Tap when it turns yellow", "Click when it turns yellow"}},
    {kReactionSkill,
     2,
     {"Yellow or blue"},
     {"Yellow — tap, blue — wait", "Yellow — click, blue — wait"},
     {"Click on the ball when it changes color to yellow"}},
    {kReactionSkill, 3, {"Jumping ball"}, {"Catch the jumping ball"}},
    {kReactionSkill,
     4,
     {"One of many"},
     {"Tap the one turning yellow", "Click the one turning yellow"}},
    {kReactionSkill,
     5,
     {"Three balls"},
     {"Tap each yellow ball once", "Click each yellow ball once"},
     {"Click on the balls when they change color to yellow"}},
    {kReactionSkill,
     6,
     {"Count the taps"},
     {"Tap as many times as shown", "Click as often as shown"},
     {"Tap the balls as many times as it says on them"}},
    {kSpeedSkill, 1, {"Warm-up"}, {"Catch the blue balls for 25\u00A0s"}},
    {kSpeedSkill, 2, {"Two balls"}, {"Catch the blue balls for 30\u00A0s"}},
    {kSpeedSkill, 3, {"Quick balls"}, {"Balls vanish sooner, 33\u00A0s"}},
    {kSpeedSkill, 4, {"Four balls"}, {"Four balls at once, 30\u00A0s"}},
    {kSpeedSkill,
     5,
     {"Mind the red"},
     {"Blue — tap, red — don't", "Blue — click, red — don't"},
     {"Tap the blue balls; leave the red ones with a cross alone",
      "Click the blue balls; leave the red ones with a cross alone"}},
    {kSpeedSkill, 6, {"First move"}, {"Tap as soon as it moves", "Click as soon as it moves"}},
    {kAttentionSkill, 1, {"30 balls"}, {"Clear all balls quickly"}},
    {kAttentionSkill, 2, {"60 balls"}, {"Clear all balls quickly"}},
    {kAttentionSkill, 3, {"90 balls"}, {"Clear all balls quickly"}},
    {kAttentionSkill, 4, {"32 balls"}, {"Clear all balls quickly"}},
    {kAttentionSkill, 5, {"20 big balls"}, {"Clear all balls quickly"}},
    {kAttentionSkill, 6, {"White and red"}, {"White only; red adds 4\u00A0s"}},
};

// The Setting in each row, not the row's place, says whose caption it is. The table made from
// these rows is sized by kSettings, so a setting added to that list needs a caption here, and in
// the same table of any other language. Captions name what is switched and leave the state out:
// the words "on" and "off" are separate texts, kSwitchOn and kSwitchOff. A single wording per row
// is enough, as none of them tells the player to press anything.
constexpr Keyed<Setting, Phrase> kSettingCaptions[] = {
    {Setting::kSound, {"Sound"}},
    {Setting::kVibration, {"Vibration"}},
    {Setting::kColourCues, {"Signals by shape, not just color"}},
    {Setting::kReducedMotion, {"Reduced motion"}},
};

// Each task names its step's threshold. The second line of the reaction task begins with a
// blank.
constexpr Keyed<AchievementNumber, AchievementTexts> kAchievementTexts[] = {
    {kReactionLevelAchievement,
     {{"Reaction master"},
      {"- Reach reaction level 4\n\n - Reach reaction level 8\n\n- Reach reaction level 12"},
      {"Opening reaction modes"}}},
    {kSpeedLevelAchievement,
     {{"Speed master"},
      {"- Reach speed level 4\n\n- Reach speed level 8\n\n- Reach speed level 12"},
      {"Opening speed modes"}}},
    {kAttentionLevelAchievement,
     {{"Attention master"},
      {"- Reach attention level 4\n\n- Reach attention level 8\n\n- Reach attention level 12"},
      {"Opening attention modes"}}},
    {kBoostersAchievement,
     {{"Booster collector"},
      {"- Get 5 boosters\n\n- Get 25 boosters\n\n- Get 50 boosters"},
      {"Advertising gives 3 boosts"}}},
    {kTrainingsAchievement,
     {{"Perseverance"},
      {"- Complete 25 trainings\n\n- Complete 50 trainings\n\n- Complete 75 trainings"},
      {"Triple experience per training"}}},
};

// One for exactly 1, many for every other amount ("0 points", "1.5 points").
PluralForm EnglishPlural(double size) { return size == 1.0 ? PluralForm::kOne : PluralForm::kMany; }

}  // namespace

// A constexpr object at namespace scope has internal linkage by default; extern, and its place
// outside the unnamed namespace, let other source files link to it. Texts, nouns, settings and
// achievements pass through ByKey, while the regimes are handed over in the order written.
// CountedNoun calls the plural rule with the amount's absolute value: -1 arrives as 1.0 and gives
// "point", while 0 and 1.5 give "points". The rule never returns kFew, so the empty few forms of
// the nouns are not printed. The unit space is a no-break one, so a line cannot wrap between a
// number and its unit.
extern constexpr Language kEnglish{
    .code = "en",
    .plural = EnglishPlural,
    .number = {.decimal_mark = ".", .unit_space = "\u00A0"},
    .texts = ByKey<kTexts, kTextCount>(),
    .nouns = ByKey<kNouns, kNounCount>(),
    .regimes = kRegimes,
    .settings = ByKey<kSettingCaptions, std::size(kSettings)>(),
    .achievements = ByKey<kAchievementTexts, kAchievementCount>(),
};
