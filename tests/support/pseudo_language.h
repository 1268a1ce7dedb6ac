#pragma once

// The pseudo-language, for tests only: the English table with every text about 40 % longer and
// its letters accented ("Back" reads "Báçķ~~"), so that a test can see which texts a longer
// language would overflow, and which words on a screen come from no table at all. Digits,
// punctuation, line breaks, no-break spaces, the blanks at either end and the slots ("{count}")
// stay as they are, so that numbers and layout survive; the padding goes at the end of the
// text, inside its trailing blanks.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "progress/saved_keys.h"
#include "storage/store.h"
#include "texts/language.h"

namespace pseudo {

// The ASCII letters that the pseudo-language accents, and their accented forms; the others
// stay.
inline constexpr std::pair<char, std::string_view> kAccents[] = {
    {'a', "á"}, {'c', "ç"}, {'d', "ď"}, {'e', "é"}, {'g', "ĝ"}, {'h', "ĥ"}, {'i', "í"},
    {'j', "ĵ"}, {'k', "ķ"}, {'l', "ĺ"}, {'n', "ñ"}, {'o', "ö"}, {'r', "ŕ"}, {'s', "š"},
    {'t', "ţ"}, {'u', "ü"}, {'w', "ŵ"}, {'y', "ý"}, {'z', "ž"}, {'A', "Á"}, {'C', "Ç"},
    {'E', "É"}, {'I', "Í"}, {'N', "Ñ"}, {'O', "Ö"}, {'S', "Š"}, {'U', "Ü"}, {'Y', "Ý"},
};

// How many characters (not bytes) the text holds.
inline std::size_t Characters(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

inline constexpr char kPadding = '~';

}  // namespace pseudo

// The pseudo-language's text of an English one.
inline std::string Pseudo(std::string_view english) {
  const std::size_t first = english.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::string(english);
  const std::size_t end = english.find_last_not_of(' ') + 1;
  const std::string_view words = english.substr(first, end - first);
  std::string text(english.substr(0, first));
  bool in_slot = false;
  for (const char c : words) {
    if (c == '{') in_slot = true;
    std::string_view letter(&c, 1);
    for (const auto& [plain, accented] : pseudo::kAccents) {
      if (!in_slot && c == plain) letter = accented;
    }
    text += letter;
    if (c == '}') in_slot = false;
  }
  // 40 % more characters, rounded.
  text += std::string((pseudo::Characters(words) * 4 + 5) / 10, pseudo::kPadding);
  text += english.substr(end);
  return text;
}

// The table: every text, mouse's words and noun form of the English table, through Pseudo.
// Its code is no "Lang" value of ours.
inline const Language& PseudoLanguage() {
  struct Table {
    std::deque<std::string> words;  // what the table's views point at; a deque keeps them put
    std::vector<RegimeTexts> regimes;
    Language language;

    std::string_view Keep(std::string_view english) {
      if (english.empty()) return {};
      return words.emplace_back(Pseudo(english));
    }
    Phrase Keep(const Phrase& english) { return {Keep(english.touch), Keep(english.mouse)}; }

    explicit Table(const Language& english) : language(english) {
      language.code = "en-XA";
      for (Phrase& text : language.texts) text = Keep(text);
      for (Noun& noun : language.nouns) noun = {Keep(noun.one), Keep(noun.few), Keep(noun.many)};
      for (RegimeTexts row : english.regimes) {
        row.name = Keep(row.name);
        row.rule = Keep(row.rule);
        row.hint = Keep(row.hint);
        regimes.push_back(row);
      }
      language.regimes = regimes;
      for (Phrase& caption : language.settings) caption = Keep(caption);
      for (AchievementTexts& texts : language.achievements) {
        texts = {Keep(texts.name), Keep(texts.task), Keep(texts.reward)};
      }
    }
  };
  static Table table(LanguageTable(LanguageId::kEnglish));
  return table.language;
}

// While it lives, every text is looked up in the pseudo-language, whatever "Lang" holds, so
// that a test can run a whole screen in it: construct one, then load the screen. An override
// rather than a value of "Lang", so that nothing a player saves can ever select it; scoped, so
// that it ends with the test that made it.
class ScopedPseudoLanguage {
 public:
  ScopedPseudoLanguage() { OverrideLanguageForTests(&PseudoLanguage()); }
  ~ScopedPseudoLanguage() { OverrideLanguageForTests(nullptr); }
  ScopedPseudoLanguage(const ScopedPseudoLanguage&) = delete;
  ScopedPseudoLanguage& operator=(const ScopedPseudoLanguage&) = delete;
};

// The languages a screen test runs in: the game's two and the pseudo-language.
inline constexpr const char* kTestLanguages[] = {"ru", "en", "pseudo"};

// Shows one of kTestLanguages while it lives: "Lang" holds the game's language, or English (the
// pseudo-language's source) with the pseudo-language over it.
class TestLanguage {
 public:
  TestLanguage(Store& store, std::string_view name) {
    if (name == "pseudo") pseudo_.emplace();
    store.SetString(keys::kLang, pseudo_ ? "en" : std::string(name));
  }
  bool pseudo() const { return pseudo_.has_value(); }

 private:
  std::optional<ScopedPseudoLanguage> pseudo_;
};
