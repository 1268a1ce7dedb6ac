// The languages' tables against what they are keyed by: every regime of the regime table has
// its texts in every language, every counted noun the forms that its language's rule picks,
// and every text the same slots in every language. (A text id or a setting's or achievement's
// texts missing from a table stop the build.)

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "progress/regimes.h"
#include "texts/language.h"

namespace {

// The slots of a text: the names in its "{...}".
std::multiset<std::string> SlotsOf(std::string_view text) {
  std::multiset<std::string> slots;
  for (std::size_t open = text.find('{'); open != std::string_view::npos;
       open = text.find('{', open + 1)) {
    slots.emplace(text.substr(open + 1, text.find('}', open) - open - 1));
  }
  return slots;
}

TEST(LanguageTables, EveryRegimeHasItsTextsInEveryLanguage) {
  const Language& english = LanguageTable(LanguageId::kEnglish);
  for (const LanguageRow& row : Languages()) {
    const Language& language = *row.table;
    for (const Regime& regime : Regimes()) {
      SCOPED_TRACE(std::string(regime.screen) + " in \"" + std::string(language.code) + "\"");
      EXPECT_FALSE(TextIn(language, regime, RegimePart::kName).empty());
      EXPECT_FALSE(TextIn(language, regime, RegimePart::kRule).empty());
      // A regime whose screen has a hint of its own has it in every language.
      EXPECT_EQ(TextIn(language, regime, RegimePart::kHint).empty(),
                TextIn(english, regime, RegimePart::kHint).empty());
    }
    // And no row for a regime that the table does not have, nor two for one.
    std::set<std::pair<std::size_t, int>> keys;
    for (const RegimeTexts& texts : language.regimes) {
      const auto& of_skill = RegimesOf(texts.skill);
      EXPECT_TRUE(texts.number >= 1 && static_cast<std::size_t>(texts.number) <= of_skill.size())
          << "\"" << language.code << "\" has texts for skill " << texts.skill << " regime "
          << texts.number << ", which the regime table does not have";
      EXPECT_TRUE(keys.emplace(texts.skill, texts.number).second)
          << "\"" << language.code << "\" has two rows for skill " << texts.skill << " regime "
          << texts.number;
    }
  }
}

TEST(LanguageTables, EveryCountedNounHasTheFormsThatItsLanguagesRulePicks) {
  std::vector<double> amounts;
  for (int whole = 0; whole <= 1000; ++whole) amounts.push_back(whole);
  for (const double other : {0.5, 1.5, 7.4, 21.25, 1e9, 2147483641.0}) amounts.push_back(other);
  amounts.push_back(std::numeric_limits<double>::infinity());
  amounts.push_back(std::numeric_limits<double>::quiet_NaN());
  for (const LanguageRow& row : Languages()) {
    const Language& language = *row.table;
    for (std::size_t id = 0; id < kNounCount; ++id) {
      const Noun& noun = language.nouns[id];
      for (const double amount : amounts) {
        const PluralForm form = language.plural(std::fabs(amount));
        const std::string_view text = form == PluralForm::kOne   ? noun.one
                                      : form == PluralForm::kFew ? noun.few
                                                                 : noun.many;
        EXPECT_FALSE(text.empty()) << "\"" << language.code << "\" noun " << id << " after "
                                   << amount << " (\"" << noun.many << "\")";
      }
    }
  }
}

TEST(LanguageTables, EveryTextHasTheSameSlotsInEveryLanguage) {
  const Language& english = LanguageTable(LanguageId::kEnglish);
  for (const LanguageRow& row : Languages()) {
    for (std::size_t id = 0; id < kTextCount; ++id) {
      for (const Pointing pointing : {Pointing::kTouch, Pointing::kMouse}) {
        const std::string_view text = TextIn(*row.table, static_cast<TextId>(id), pointing);
        const std::string_view in_english = TextIn(english, static_cast<TextId>(id), pointing);
        EXPECT_EQ(SlotsOf(text), SlotsOf(in_english))
            << "text " << id << " in \"" << row.table->code << "\": \"" << text
            << "\", in English \"" << in_english << "\"";
      }
    }
  }
}

}  // namespace
