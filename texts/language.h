#pragma once

// The languages: what a language's table holds, the rule that picks the player's from the
// saved "Lang", and the one family of lookups, TextOf, through which every text is shown.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "engine/input.h"
#include "feedback/settings.h"
#include "progress/achievement_steps.h"
#include "progress/regimes.h"
#include "texts/text_ids.h"

class Store;

// One text: its words, and where a mouse is told otherwise, the mouse's ("Click" where a
// finger and the keyboard are told "Tap").
struct Phrase {
  std::string_view touch;
  std::string_view mouse = {};
};

// Which of its forms a noun takes after a number, by the number's language.
enum class PluralForm { kOne, kFew, kMany };
// A counted noun's forms; a language leaves empty the forms that its rule never picks.
struct Noun {
  std::string_view one;
  std::string_view few;
  std::string_view many;
};

// How a language writes a number beside its unit.
struct NumberForm {
  std::string_view decimal_mark;   // in place of the "." that numbers are printed with
  std::string_view unit_space;     // between a number and its unit
  std::string_view percent_space;  // between a number and "%": none in English ("68%")
};

// A regime's texts, keyed by its row of the regime table (progress/regimes.h): its skill and
// number.
struct RegimeTexts {
  std::size_t skill;
  int number;
  Phrase name;       // the chooser card's name, which the day's card and a shared picture show too
  Phrase rule;       // the card's rule, in one short line
  Phrase hint = {};  // its training screen's hint line; none: the screen shows its default
};
enum class RegimePart { kName, kRule, kHint };

// An achievement's texts: its name under its medal, its three tasks and its reward.
struct AchievementTexts {
  Phrase name;
  Phrase task;
  Phrase reward;
};
enum class AchievementPart { kName, kTask, kReward };

// A language: one table of all our texts, with its rule for counted nouns and its way with
// numbers.
struct Language {
  // The "Lang" value that selects it, which the page names its language by too.
  std::string_view code;
  // The form of a noun after an amount of this size (not negative; infinite or not a number
  // too).
  PluralForm (*plural)(double size);
  NumberForm number;
  std::array<Phrase, kTextCount> texts;  // by TextId
  std::array<Noun, kNounCount> nouns;    // by NounId
  std::span<const RegimeTexts> regimes;
  std::array<Phrase, std::size(kSettings)> settings;  // the settings screen's captions, by Setting
  std::array<AchievementTexts, kAchievementCount> achievements;  // by achievement number
};

// The game's languages. A language is its table's file (texts/russian.cpp, texts/english.cpp)
// and its row in the list of languages (texts/language.cpp).
enum class LanguageId { kRussian, kEnglish };
struct LanguageRow {
  LanguageId id;
  const Language* table;
};
std::span<const LanguageRow> Languages();
const Language& LanguageTable(LanguageId id);

// The language rule, the same everywhere: the language whose code "Lang" holds, exactly
// ("ru" is Russian), and English for any other value (also "RU" and a missing key).
const Language& LanguageOf(const Store& store);
// The code of the language that the language button switches to: the next of the list, after
// the last the first.
std::string_view NextLanguageCode(const Store& store);

// For tests only: while a table is given here, LanguageOf answers it whatever "Lang" holds;
// null ends it. A screen's components look the language up themselves, so this is how a test
// runs a whole screen in a language that no saved value can select (tests/support/
// pseudo_language.h scopes it).
void OverrideLanguageForTests(const Language* language);

// A text in a language: by its id; a regime's, by the regime's row; a setting's caption; an
// achievement's, by its number. In the words for how the player presses, where the text has
// a mouse's words. A key that the table lacks (a regime of no row) gives an empty text.
std::string_view TextIn(const Language& language, TextId id, Pointing pointing = Pointing::kTouch);
std::string_view TextIn(const Language& language, const Regime& regime, RegimePart part,
                        Pointing pointing = Pointing::kTouch);
std::string_view TextIn(const Language& language, Setting setting);
std::string_view TextIn(const Language& language, int achievement, AchievementPart part);

// The same text in the player's language: TextOf(store, TextId::kBack),
// TextOf(store, regime, RegimePart::kRule, pointing).
template <class... Key>
std::string TextOf(const Store& store, const Key&... key) {
  return std::string(TextIn(LanguageOf(store), key...));
}

// A training screen's hint: its regime's own (`regime` null for a screen that is no regime),
// else `otherwise`.
std::string HintOf(const Store& store, const Regime* regime, TextId otherwise, Pointing pointing);
