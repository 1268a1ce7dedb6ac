// The pseudo-language: the English texts about 40 % longer and accented, with what numbers and
// layout need kept in place, and a scope in which a whole screen shows it.

#include "tests/support/pseudo_language.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/object.h"
#include "progress/saved_keys.h"
#include "sim/session.h"
#include "storage/memory_store.h"

namespace {

// The English text that a pseudo-language text was made from, and how many characters of
// padding it carries: its accents taken off, its padding cut.
struct Unmade {
  std::string english;
  std::size_t padding = 0;
};

Unmade Unmake(std::string text) {
  for (const auto& [plain, accented] : pseudo::kAccents) {
    for (std::size_t at = text.find(accented); at != std::string::npos;
         at = text.find(accented, at + 1)) {
      text.replace(at, accented.size(), 1, plain);
    }
  }
  const std::size_t end = text.find_last_not_of(' ') + 1;
  const std::size_t padding_at = text.find_last_not_of(pseudo::kPadding, end - 1) + 1;
  return {text.substr(0, padding_at) + text.substr(end), end - padding_at};
}

// Every English text of the table, the mouse's words and noun forms too.
std::vector<std::string_view> Texts(const Language& language) {
  std::vector<std::string_view> texts;
  const auto add = [&texts](const Phrase& text) {
    texts.push_back(text.touch);
    if (!text.mouse.empty()) texts.push_back(text.mouse);
  };
  for (const Phrase& text : language.texts) add(text);
  for (const Noun& noun : language.nouns) {
    for (const std::string_view form : {noun.one, noun.few, noun.many}) {
      if (!form.empty()) texts.push_back(form);
    }
  }
  for (const RegimeTexts& regime : language.regimes) {
    for (const Phrase& text : {regime.name, regime.rule, regime.hint}) add(text);
  }
  for (const Phrase& caption : language.settings) add(caption);
  for (const AchievementTexts& texts_of : language.achievements) {
    for (const Phrase& text : {texts_of.name, texts_of.task, texts_of.reward}) add(text);
  }
  return texts;
}

TEST(PseudoLanguage, AccentsTheLettersAndPadsAtTheEndInsideTheBlanks) {
  struct Case {
    const char* english;
    const char* pseudo;
  };
  const Case kCases[] = {
      // Four characters, and two of padding; letters without an accent stay.
      {"Back", "Báçķ~~"},
      // The padding goes before the trailing blank; a colon stays.
      {"Points: ", "Pöíñţš:~~~ "},
      // Blanks at either end stay where they are.
      {"  Average:     ", "  Ávéŕáĝé:~~~     "},
      // Digits, the decimal point and the no-break space before a unit stay.
      {"0.25\u00A0s", "0.25\u00A0š~~"},
      // A line break stays, and the padding ends the last line.
      {"Finish all\nto start", "Fíñíšĥ áĺĺ\nţö šţáŕţ~~~~~~~~"},
      // A slot keeps its name, for the code to fill it in; other punctuation stays.
      {"Last 10: {amount} — faster", "Lášţ 10: {amount} — fášţéŕ~~~~~~~~~~"},
      // Too short to pad; nothing to accent.
      {"»", "»"},
      {"", ""},
      {"   ", "   "},
  };
  for (const Case& c : kCases) EXPECT_EQ(Pseudo(c.english), c.pseudo) << '"' << c.english << '"';
}

TEST(PseudoLanguage, EveryTextIsTheEnglishOneAbout40PercentLonger) {
  const Language& english = LanguageTable(LanguageId::kEnglish);
  const std::vector<std::string_view> from = Texts(english);
  const std::vector<std::string_view> made = Texts(PseudoLanguage());
  ASSERT_EQ(made.size(), from.size());
  for (std::size_t i = 0; i < from.size(); ++i) {
    const std::string_view text = from[i];
    SCOPED_TRACE('"' + std::string(text) + '"');
    const Unmade unmade = Unmake(std::string(made[i]));
    EXPECT_EQ(unmade.english, text);
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) continue;
    const std::string_view words = text.substr(first, text.find_last_not_of(' ') + 1 - first);
    // 40 % more of the words between the blanks at either end, rounded.
    EXPECT_NEAR(static_cast<double>(unmade.padding),
                0.4 * static_cast<double>(pseudo::Characters(words)), 0.5);
    EXPECT_NE(made[i], text);
  }
  EXPECT_EQ(PseudoLanguage().plural(1.0), english.plural(1.0));
  EXPECT_EQ(PseudoLanguage().number.unit_space, english.number.unit_space);
}

TEST(PseudoLanguage, AScopeShowsAWholeScreenInItAndNoLangValueSelectsIt) {
  const auto shown = [](const char* screen, const char* label, Pointing pointing) {
    std::ostringstream messages;
    Session session({}, messages);
    Engine& engine = session.game().engine();
    engine.store().SetString(keys::kLang, "ru");
    engine.SetPointing(pointing);
    engine.LoadNow(screen);
    engine.Step(1.0f / 60.0f);
    const Object* object = engine.FindPath(label);
    return object && object->label() ? object->label()->text : std::string("(no label)");
  };
  {
    const ScopedPseudoLanguage pseudo;
    EXPECT_EQ(shown("MainMenu", "/Play", Pointing::kTouch), Pseudo("Play"));
    EXPECT_EQ(shown("Speed_5", "/Hint", Pointing::kMouse),
              Pseudo("Click the blue balls; leave the red ones with a cross alone"));
    EXPECT_EQ(shown("Speed_5", "/Hint", Pointing::kTouch),
              Pseudo("Tap the blue balls; leave the red ones with a cross alone"));
  }
  EXPECT_EQ(shown("MainMenu", "/Play", Pointing::kTouch), "Играть");
  for (const char* lang : {"en-XA", "pseudo", "xx", "en"}) {
    MemoryStore store;
    store.SetString(keys::kLang, lang);
    EXPECT_EQ(&LanguageOf(store), &LanguageTable(LanguageId::kEnglish)) << lang;
  }
}

}  // namespace
