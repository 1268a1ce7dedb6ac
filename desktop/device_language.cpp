/*
 * Picks the language tag from the environment, treating a variable that is empty like one that is
 * unset.
 */
#include "desktop/device_language.h"

#include <string_view>

namespace {

std::string_view Value(const Environment& variable, const char* name) {
  const char* value = variable(name);
  return value ? std::string_view(value) : std::string_view();
}

bool NamesNoLanguage(std::string_view locale) {
  // "C.UTF-8" is cut to "C"; a name without a dot stays whole.
  const std::string_view name = locale.substr(0, locale.find('.'));
  return name == "C" || name == "POSIX";
}

}  // namespace

std::string DeviceLanguageTag(const Environment& variable) {
  std::string_view locale = Value(variable, "LC_ALL");
  if (locale.empty()) locale = Value(variable, "LC_MESSAGES");
  if (locale.empty()) locale = Value(variable, "LANG");
  const std::string_view languages = Value(variable, "LANGUAGE");
  if (!languages.empty() && !locale.empty() && !NamesNoLanguage(locale)) {
    // "sv:en" gives "sv"; a list that starts with a colon falls back to the locale.
    const std::string_view first = languages.substr(0, languages.find(':'));
    if (!first.empty()) return std::string(first);
  }
  return std::string(locale);
}
