/*
 * Each function returns one fixed text, looked up through the store.
 */
#include "texts/ad_texts.h"

#include "texts/language.h"

std::string AdCardWord(const Store& store) { return TextOf(store, TextId::kAdMark); }

std::string AdSkipWord(const Store& store) { return TextOf(store, TextId::kSkipGivesUp); }
