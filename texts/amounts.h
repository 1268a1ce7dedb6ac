#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "texts/text_ids.h"

class Store;

// Amounts as our texts print them: a number with its unit or with the noun it counts, as the
// player's language writes them.

// A number as printed (numbers/numbers.h) with a true minus sign (U+2212) for its ASCII one:
// our texts write "−3", never "-3".
std::string WithTrueMinus(std::string_view number);
// A number as printed, with the language's decimal mark and a true minus ("−1 очко").
std::string NumberText(const Store& store, std::string_view number);

// "0.2834 с" / "0.2834 s", from the number as printed: the number and its unit kept together.
std::string SecondsText(const Store& store, std::string_view number);

// The noun's form after an amount, in the player's language: the one function that picks it,
// by the language's rule (the sign does not change it). Pass the amount as it is printed
// (rounded), so that the two agree.
std::string_view CountedNoun(const Store& store, double amount, NounId noun);

// The amount as the game prints it and the noun: "3 множителя опыта", "7.4 points".
std::string CountedText(const Store& store, std::int32_t count, NounId noun);
std::string CountedText(const Store& store, float amount, NounId noun);
