// The text components: the language rule applied alike by all of them, and their tables.

#include <gtest/gtest.h>

#include <tuple>

#include "tests/support/test_world.h"
#include "texts/screen_texts.h"

namespace {

using AllTexts = std::tuple<MenuLang, ChooseLang, StatsLang, ProgressLang, ShopLang, ReaLang,
                            Rea4Lang, SpeedLang, Speed6HintLang, AttentionLang, Attention6Lang,
                            ReactionResultPanelLang, SpeedResultPanelLang, AttentionResultLang>;

// Starts the component on a screen of that name with a label for every row, and returns
// the labels' texts.
template <class Texts>
std::vector<std::string> Shown(const char* lang, const char* screen = "Screen") {
  TestWorld world;
  // A null `lang` leaves the key unset, which is a different case from storing a value that is no
  // known language.
  if (lang) world.store.SetString("Lang", lang);
  std::vector<Object*> labels;
  // The builder adds labels in the order of `Texts::Rows()`, so an index into the returned texts
  // is a row's index there; the tests below rely on that.
  world.screens.Add(screen, [&labels](Engine& engine, Object& root) {
    Texts& texts = engine.CreateObject("Texts", root).Add<Texts>();
    for (const TextRow& row : Texts::Rows()) {
      Object& label = engine.CreateObject(std::string(row.field), root);
      // The object needs a label of its own here, because the last loop dereferences `label()`
      // without a check.
      label.label() = Label{};
      EXPECT_TRUE(texts.Bind(row.field, &label)) << row.field;
      labels.push_back(&label);
    }
  });
  world.engine->LoadNow(screen);
  world.engine->Step(1.0f / 60.0f);
  std::vector<std::string> shown;
  for (Object* label : labels) shown.push_back(label->label()->text);
  return shown;
}

// Expected texts are gathered from the language tables in row order, so a whole screen is compared
// at once. The emptiness checks matter because an empty table entry would otherwise match a label
// left empty.
template <class Texts>
void CheckLanguageRule() {
  SCOPED_TRACE(Texts::kClassName);
  std::vector<std::string> russian, english;
  for (const TextRow& row : Texts::Rows()) {
    const std::string_view in_russian = TextIn(LanguageTable(LanguageId::kRussian), row.text);
    const std::string_view in_english = TextIn(LanguageTable(LanguageId::kEnglish), row.text);
    EXPECT_FALSE(in_russian.empty()) << row.field;
    EXPECT_FALSE(in_english.empty()) << row.field;
    russian.emplace_back(in_russian);
    english.emplace_back(in_english);
  }
  EXPECT_EQ(Shown<Texts>("ru"), russian);
  // Only the exact code "ru" selects Russian: "Ru" differs just in case and still expects English.
  for (const char* other : {"en", "EN", "Ru", ""}) EXPECT_EQ(Shown<Texts>(other), english) << other;
  EXPECT_EQ(Shown<Texts>(nullptr), english);
}

}  // namespace

TEST(TextComponents, EveryOneFollowsTheLanguageRule) {
  // The tuple's values serve only to carry their types: the fold runs the check once for each type
  // listed in `AllTexts`, so a component left out of that list goes unchecked.
  std::apply([](auto... texts) { (CheckLanguageRule<decltype(texts)>(), ...); }, AllTexts{});
}

TEST(TextComponents, TheReactionHintFollowsTheScreen) {
  struct Case {
    const char* screen;
    const char* lang;
    const char* hint;
  };
  // The last two rows expect the general hint: "Reaction_3" has no wording of its own here, and
  // "reaction_2" shows that the screen's name is matched by case.
  const Case cases[] = {
      {"Reaction_2", "ru", "Жмите на шар, когда он изменит цвет на жёлтый"},
      {"Reaction_2", "en", "Click on the ball when it changes color to yellow"},
      {"Reaction_5", "ru", "Жмите на шары, когда они изменят цвет на жёлтый"},
      {"Reaction_5", "en", "Click on the balls when they change color to yellow"},
      {"Reaction_6", "ru", "Жмите на шары столько раз, сколько на них написано"},
      {"Reaction_6", "en", "Tap the balls as many times as it says on them"},
      {"Reaction_3", "en", "Click on the ball when it changes color"},
      {"reaction_2", "ru", "Жмите на шар, когда он изменит цвет"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> shown = Shown<ReaLang>(c.lang, c.screen);
    // Row 1 of `ReaLang` is the hint and row 0 the menu button, whose text stays the same on all
    // these screens.
    EXPECT_EQ(shown[1], c.hint) << c.screen << " " << c.lang;
    EXPECT_EQ(shown[0], std::string(c.lang) == "ru" ? "В меню" : "Menu");
  }
}

// The texts are spelled out here because the language rule's check takes its expected texts from
// the same tables, and so would not notice a blank lost there.
TEST(TextComponents, TrailingBlanksAndQuotesAreKept) {
  EXPECT_EQ(Shown<SpeedLang>("en")[1], "Points: ");
  EXPECT_EQ(Shown<SpeedResultPanelLang>("en")[1], "Points:");
  EXPECT_EQ(Shown<StatsLang>("ru")[4], "Пройдено тренировок \"реакция\" :");
  EXPECT_EQ(Shown<StatsLang>("en")[4], "Trainings completed \"reaction\":");
  EXPECT_EQ(Shown<ChooseLang>("ru")[6], "Множитель опыта(одноразовый)");
  EXPECT_EQ(Shown<ChooseLang>("en")[6], "Experience Multiplier (One-Time)");
}
