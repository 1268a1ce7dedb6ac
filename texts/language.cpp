/*
 * Asks the store on each call, so texts built after a language change follow it.
 */
#include "texts/language.h"

#include "progress/saved_keys.h"
#include "storage/store.h"

bool IsRussian(const Store& store) { return store.GetString(keys::kLang) == "ru"; }

std::string_view InLanguage(const Store& store, std::string_view russian,
                            std::string_view english) {
  return IsRussian(store) ? russian : english;
}
