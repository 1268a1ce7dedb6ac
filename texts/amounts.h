#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "texts/text_component.h"

class Store;

// Amounts as our texts print them: a number with its unit or with the noun it counts.

// A time's unit beside its number.
inline constexpr TextRow kSecondsUnit{"unit", "с", "s"};
// Between a number and its unit: a no-break space, so that the two stay together.
inline constexpr std::string_view kNumberSpace = "\u00A0";

// "0.2834 с" / "0.2834 s", from the number as printed.
std::string SecondsText(const Store& store, std::string_view number);

// A noun in the forms that a number before it asks for: in Russian one (1, 21, 101 ...), a few
// (2 to 4, 22 to 24 ...) and many (0, 5 to 20, 25 to 30 ..., and 11 to 14 of every hundred);
// in English one and many.
struct CountedName {
  std::string_view ru_one, ru_few, ru_many;
  std::string_view en_one, en_many;
};

// The noun's form after an amount, in the player's language: the one function that picks it.
// An amount with a fraction ("7.4") takes the Russian genitive singular, which is the few form
// ("7.4 очка"), and the English plural. Pass the amount as it is printed (rounded), so that
// the two agree.
std::string_view CountedNoun(const Store& store, double amount, const CountedName& name);

// The amount as the game prints it and the noun: "3 множителя опыта", "7.4 points".
std::string CountedText(const Store& store, std::int32_t count, const CountedName& name);
std::string CountedText(const Store& store, float amount, const CountedName& name);
