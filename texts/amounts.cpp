/*
 * Turns numbers already printed as ASCII text into the form the player's language writes.
 * NumberText puts in the sign and the decimal mark; the seconds and counted texts build on it,
 * adding a unit or the noun form that the language's plural rule picks.
 */
#include "texts/amounts.h"

#include <cmath>

#include "numbers/numbers.h"
#include "texts/language.h"

namespace {

std::string_view FormOf(const Noun& noun, PluralForm form) {
  switch (form) {
    case PluralForm::kOne:
      return noun.one;
    case PluralForm::kFew:
      return noun.few;
    case PluralForm::kMany:
      break;
  }
  return noun.many;
}

}  // namespace

std::string WithTrueMinus(std::string_view number) {
  if (!number.empty() && number.front() == '-') {
    return "\u2212" + std::string(number.substr(1));
  }
  return std::string(number);
}

std::string NumberText(const Store& store, std::string_view number) {
  const std::string_view mark = LanguageOf(store).number.decimal_mark;
  std::string text;
  // The minus is swapped before the walk. None of its UTF-8 bytes equals '.', so going byte by
  // byte leaves it whole: with a comma as the mark, "-1.5" becomes "−1,5".
  for (const char c : WithTrueMinus(number)) {
    if (c == '.') {
      text += mark;
    } else {
      text += c;
    }
  }
  return text;
}

std::string SecondsText(const Store& store, std::string_view number) {
  const Language& language = LanguageOf(store);
  return NumberText(store, number) + std::string(language.number.unit_space) +
         std::string(TextIn(language, TextId::kSecondsUnit));
}

std::string_view CountedNoun(const Store& store, double amount, NounId noun) {
  const Language& language = LanguageOf(store);
  // The rule gets the size without its sign, so -1 takes the form of 1.
  return FormOf(language.nouns[static_cast<std::size_t>(noun)], language.plural(std::fabs(amount)));
}

std::string CountedText(const Store& store, std::int32_t count, NounId noun) {
  return NumberText(store, FormatNumber(count)) + " " +
         std::string(CountedNoun(store, count, noun));
}

std::string CountedText(const Store& store, float amount, NounId noun) {
  return NumberText(store, FormatNumber(amount)) + " " +
         std::string(CountedNoun(store, amount, noun));
}
