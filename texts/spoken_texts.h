#pragma once

// What a screen reader says that a screen does not show in words: the title of each screen,
// and the names of the buttons that show a picture or a short mark instead of words.

#include <array>
#include <string_view>

#include "texts/text_component.h"

namespace spoken {

// By screen name.
inline constexpr std::array<TextRow, 6> kMenuTitles{{
    {"MainMenu", TextId::kMainMenuTitle},
    {"ChooseGame", TextId::kChooseGameTitle},
    {"Statistics", TextId::kStatistics},
    {"Achievements", TextId::kAchievements},
    {"Progress", TextId::kProgress},
    {"Settings", TextId::kSettingsTitle},
}};
// A training's title is its regime's skill and number, "Reaction 3": the skills' words by
// kSkillNames' order.
inline constexpr std::array<TextId, 3> kSkillTitles{TextId::kReactionTitle, TextId::kSpeedTitle,
                                                    TextId::kAttentionTitle};

// By button name. A name says what the button shows first, where it shows words: the
// language's code and the file buttons' words fill its "{shown}", the booster's name beside a
// use button is written in it.
inline constexpr std::array<TextRow, 10> kButtonNames{{
    {"Quit", TextId::kQuitName},
    // The main menu's gear.
    {"Settings", TextId::kSettingsTitle},
    // The language button shows the code of the other language.
    {"Language", TextId::kLanguageName},
    {"ExpUse", TextId::kUseExpBoosterName},
    {"AllUse", TextId::kUseAllBoosterName},
    {"Skip", TextId::kSkipAdName},
    {"SaveFile", TextId::kExportName},
    {"OpenFile", TextId::kImportName},
    // The ad card's cross.
    {"Close", TextId::kClose},
    // A result panel's three dots.
    {"Share", TextId::kShareName},
}};

// The achievements' medals, by achievement number, are named by the names printed under them
// (the achievements' own texts): "Achievement: Reaction master".
inline constexpr std::array<std::string_view, 5> kAchievementButtons{
    "ReactionAchievement", "SpeedAchievement", "AttentionAchievement", "BoostersAchievement",
    "TrainingsAchievement"};

// A chooser's card: its screen's title, the card's name and the line under it, "Reaction 1.
// Yellow signal. Tap when the ball is yellow"; the lines by the card's labels' names.
inline constexpr std::string_view kTitleAndName = ". ";
inline constexpr std::array<const char*, 2> kCardLines{"Rule", "Best"};
// A locked card, named by its regime's screen and "Locked", says the same of what it shows:
// "Reaction 5. Three balls. Level 15 or an open-all pass".
inline constexpr std::string_view kLockedCardSuffix = "Locked";
inline constexpr std::array<const char*, 2> kLockedCardLines{"Name", "Text"};

// A settings switch, named "Switch_" and its setting's name, says its setting's caption and
// its state: "Sound: on".
inline constexpr std::string_view kSwitchPrefix = "Switch_";
inline constexpr std::string_view kSettingAndState = ": ";

}  // namespace spoken
