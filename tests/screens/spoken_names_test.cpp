// What a screen reader is told: every screen has a title, and every button a name, in both
// languages, which holds the words that the player sees on or beside the button.

#include "screens/spoken_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/focus.h"
#include "sim/session.h"
#include "storage/store.h"
#include "tests/support/pseudo_language.h"
#include "tests/support/scripted_game.h"

namespace {

void CollectButtons(const Object& object, std::vector<const Object*>* out) {
  for (const Object* child : object.children()) {
    if (child->button()) out->push_back(child);
    CollectButtons(*child, out);
  }
}

// The words the player sees on a button, or beside one that shows a picture: a screen reader's
// name for it holds them (a qualifier in parentheses aside), so that what is heard matches what
// is seen.
std::string SeenWords(const Object* label) {
  if (!label || !label->label()) return "";
  std::string words = label->label()->text;
  for (char& c : words) {
    if (c == '\n') c = ' ';
  }
  if (const std::size_t open = words.find('('); open != std::string::npos) words.resize(open);
  while (!words.empty() && words.back() == ' ') words.pop_back();
  return words;
}

// Buttons that show a picture, and the label beside them that names what they act on.
struct Beside {
  const char* screen;
  const char* button;
  const char* label;
};
constexpr Beside kBeside[] = {
    {"ChooseGame", "/BoostersPanel/ExpUse", "/BoostersPanel/ExpName"},
    {"ChooseGame", "/BoostersPanel/AllUse", "/BoostersPanel/AllName"},
    {"Achievements", "/ReactionAchievement", "/ReactionAchievementName"},
    {"Achievements", "/SpeedAchievement", "/SpeedAchievementName"},
    {"Achievements", "/AttentionAchievement", "/AttentionAchievementName"},
    {"Achievements", "/BoostersAchievement", "/BoostersAchievementName"},
    {"Achievements", "/TrainingsAchievement", "/TrainingsAchievementName"},
};

// What the player sees of a button: its own words, those of the name on it (a chooser's card),
// or those of the label beside it.
std::string SeenOf(const Engine& engine, const std::string& screen, const Object& button) {
  for (const Beside& beside : kBeside) {
    if (screen == beside.screen && button.Path() == beside.button) {
      return SeenWords(engine.FindPath(beside.label));
    }
  }
  std::string seen = SeenWords(&button);
  return seen.empty() ? SeenWords(button.Child("Name")) : seen;
}

TEST(SpokenNames, EveryScreenHasATitleAndEveryButtonANameInBothLanguages) {
  std::ostringstream messages;
  Session session({}, messages);
  Engine& engine = session.game().engine();
  Store& store = engine.store();
  for (const char* language : kTestLanguages) {
    SCOPED_TRACE(language);
    const TestLanguage shown(store, language);
    if (!shown.pseudo()) {
      EXPECT_EQ(SpokenLanguage(store), language);
    }
    for (const std::string& name : engine.screens().Names()) {
      SCOPED_TRACE(name);
      ASSERT_TRUE(engine.LoadNow(name));
      for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60.0f);
      EXPECT_NE(ScreenTitle(store, name), "");
      std::vector<const Object*> buttons;
      CollectButtons(engine.root(), &buttons);
      CollectButtons(engine.overlay(), &buttons);
      int seen_words = 0;
      for (const Object* button : buttons) {
        const std::string spoken = ButtonName(store, *button);
        EXPECT_NE(spoken, "") << button->Path() << " has no name";
        const std::string seen = SeenOf(engine, name, *button);
        if (seen.empty()) continue;
        ++seen_words;
        EXPECT_NE(spoken.find(seen), std::string::npos)
            << button->Path() << " is named \"" << spoken << "\", without \"" << seen << "\"";
      }
      for (const Beside& beside : kBeside) {
        if (name == beside.screen) {
          EXPECT_NE(SeenWords(engine.FindPath(beside.label)), "") << beside.label;
        }
      }
      if (name == "ChooseGame") {
        EXPECT_GT(seen_words, 18);
      }
    }
  }
}

TEST(SpokenNames, TitlesAndNamesInThePlayersLanguage) {
  std::ostringstream messages;
  Session session({}, messages);
  Store& store = session.game().engine().store();
  struct Case {
    const char* lang;
    const char* screen;
    const char* title;
  };
  const Case kCases[] = {
      {"ru", "MainMenu", "Главное меню"},
      {"en", "MainMenu", "Main menu"},
      {"ru", "Reaction_3", "Реакция 3"},
      {"en", "Attention_6", "Attention 6"},
      {"en", "Speed_1", "Speed 1"},
      {"XX", "ChooseGame", "Choose your training"},
      {"en", "Speed_7", ""},
      {"en", "Speed_", ""},
      {"en", "Nowhere", ""},
  };
  for (const Case& c : kCases) {
    store.SetString("Lang", c.lang);
    EXPECT_EQ(ScreenTitle(store, c.screen), c.title) << c.lang << " " << c.screen;
  }
  // A chooser's card is named by its screen's title, the name on the card and the line under
  // it, the rule or the record; a button with words is named by them; a progress screen's
  // regime button, which shows only its number, by its screen's title and its card's name.
  Engine& engine = session.game().engine();
  store.SetString("Lang", "en");
  ASSERT_TRUE(engine.LoadNow("ChooseGame"));
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(ButtonName(store, *engine.FindPath("/Speed/Speed_2")),
            "Speed 2. Two balls. Catch the blue balls for 30\u00A0s");
  EXPECT_EQ(ButtonName(store, *engine.FindPath("/Back")), "Back");
  store.SetString("Lang", "ru");
  store.SetFloat("R1BestAve", 0.25f);
  ASSERT_TRUE(engine.LoadNow("ChooseGame"));
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(ButtonName(store, *engine.FindPath("/Reaction/Reaction_1")),
            "Реакция 1. Жёлтый сигнал. Лучшее среднее: 0.25\u00A0с");
  EXPECT_EQ(ButtonName(store, *engine.FindPath("/Reaction/Reaction_2")),
            "Реакция 2. Жёлтый или синий. Жёлтый — да, синий — нет");
  ASSERT_TRUE(engine.LoadNow("Achievements"));
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(ButtonName(store, *engine.FindPath("/BoostersAchievement")),
            "Достижение «Копилка бустеров»");
  ASSERT_TRUE(engine.LoadNow("Progress"));
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(ButtonName(store, *engine.FindPath("/Reaction/Reaction_4")),
            "Реакция 4. Один из многих");
  // A settings switch says its setting and its state in words, as it changes.
  ASSERT_TRUE(engine.LoadNow("Settings"));
  engine.Step(1.0f / 60.0f);
  Object& sound = *engine.FindPath("/Switch_sound");
  EXPECT_EQ(ButtonName(store, sound), "Звук: включено");
  ASSERT_TRUE(engine.Click(sound));
  EXPECT_EQ(ButtonName(store, sound), "Звук: выключено");
  store.SetString("Lang", "en");
  ASSERT_TRUE(engine.LoadNow("Settings"));
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(ButtonName(store, *engine.FindPath("/Switch_sound")), "Sound: off");
  EXPECT_EQ(ButtonName(store, *engine.FindPath("/Switch_reduced_motion")), "Reduced motion: off");
  EXPECT_EQ(ButtonName(store, *engine.FindPath("/Switch_vibration")), "Vibration: on");
}

// A locked card is told of too, where it stands, as unavailable: by its screen's title and what
// it shows, the regime's name and when it opens; the keyboard passes it by.
TEST(SpokenNames, ALockedCardSaysWhatItShowsAndIsListedAsUnavailable) {
  for (const auto& [lang, name] :
       {std::pair{"en", "Reaction 5. Three balls. Level 15 or an open-all pass"},
        std::pair{"ru", "Реакция 5. Три шара. Ур.\u00A015 или Открывалка"}}) {
    std::ostringstream messages;
    Session session({}, messages);
    Engine& engine = session.game().engine();
    engine.store().SetString("Lang", lang);
    ASSERT_TRUE(engine.LoadNow("ChooseGame"));
    engine.Step(1.0f / 60.0f);
    const Object* locked = engine.FindPath("/Reaction/Reaction_5Locked");
    ASSERT_NE(locked, nullptr);
    ASSERT_TRUE(locked->shown());
    EXPECT_EQ(ButtonName(engine.store(), *locked), name);
    const std::vector<Object*> listed = ListedButtons(engine);
    const std::vector<Object*> focused = FocusableButtons(engine);
    EXPECT_NE(std::find(listed.begin(), listed.end(), locked), listed.end());
    EXPECT_EQ(std::find(focused.begin(), focused.end(), locked), focused.end());
    // Under the boosters' panel it is covered, as every card is.
    ASSERT_TRUE(engine.Click(*engine.FindPath("/Boosters")));
    engine.Step(1.0f / 60.0f);
    const std::vector<Object*> under = ListedButtons(engine);
    EXPECT_EQ(std::find(under.begin(), under.end(), locked), under.end());
  }
}

// A rewarded video's Skip is named by what it does and by the words beside it: that it gives up
// the reward.
TEST(SpokenNames, ARewardedVideosSkipSaysItGivesUpTheReward) {
  for (const auto& [lang, name] : {std::pair{"ru", "Пропустить рекламу — Без награды"},
                                   std::pair{"en", "Skip the ad — No reward"}}) {
    ScriptedGame game;
    ASSERT_TRUE(game.Run(std::string("load MainMenu\nframe\nstore set Lang string \"") + lang +
                         "\"\nload ChooseGame\nframe 3\ncall BoostersPanelOpener "
                         "OpenBoostersPanel\nclick WathVideo._showAdButton\nframe\n"))
        << game.Said();
    const Object* skip = game.engine().FindPath("/AdCard/Cover/Skip");
    ASSERT_NE(skip, nullptr);
    ASSERT_TRUE(skip->shown());
    EXPECT_EQ(ButtonName(game.engine().store(), *skip), name);
  }
}

}  // namespace
