// What a screen reader is told: every screen has a title, and every button a name, in both
// languages.

#include "screens/spoken_names.h"

#include <gtest/gtest.h>

#include <sstream>

#include "sim/session.h"
#include "storage/store.h"

namespace {

void CollectButtons(const Object& object, std::vector<const Object*>* out) {
  for (const Object* child : object.children()) {
    if (child->button()) out->push_back(child);
    CollectButtons(*child, out);
  }
}

TEST(SpokenNames, EveryScreenHasATitleAndEveryButtonANameInBothLanguages) {
  std::ostringstream messages;
  Session session({}, messages);
  Engine& engine = session.game().engine();
  Store& store = engine.store();
  for (const char* language : {"ru", "en"}) {
    SCOPED_TRACE(language);
    store.SetString("Lang", language);
    EXPECT_EQ(SpokenLanguage(store), language);
    for (const std::string& name : engine.screens().Names()) {
      SCOPED_TRACE(name);
      ASSERT_TRUE(engine.LoadNow(name));
      for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60.0f);
      EXPECT_NE(ScreenTitle(store, name), "");
      std::vector<const Object*> buttons;
      CollectButtons(engine.root(), &buttons);
      CollectButtons(engine.overlay(), &buttons);
      for (const Object* button : buttons) {
        EXPECT_NE(ButtonName(store, *button), "") << button->Path() << " has no name";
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
  // A chooser's regime button, which shows only its number, is named by its screen's title; a
  // button with words is named by them.
  store.SetString("Lang", "en");
  ASSERT_TRUE(session.game().engine().LoadNow("ChooseGame"));
  session.game().engine().Step(1.0f / 60.0f);
  EXPECT_EQ(ButtonName(store, *session.game().engine().FindPath("/Speed/Speed_2")), "Speed 2");
  EXPECT_EQ(ButtonName(store, *session.game().engine().FindPath("/Back")), "Back");
}

}  // namespace
