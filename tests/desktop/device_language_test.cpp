// The window's device language from the locale's environment, as the C library's messages
// read it.

#include "desktop/device_language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct Case {
  std::map<std::string, std::string> environment;
  const char* tag;
};

TEST(DeviceLanguage, FromTheLocalesEnvironment) {
  const Case kCases[] = {
      {{}, ""},
      {{{"LANG", "en_US.UTF-8"}}, "en_US.UTF-8"},
      {{{"LANG", "ru_RU.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, "de_DE.UTF-8"},
      {{{"LANG", "ru_RU.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LC_ALL", "fr_FR.UTF-8"}},
       "fr_FR.UTF-8"},
      // LANGUAGE's first choice before the locale, unless the locale is C or POSIX.
      {{{"LANG", "ru_RU.UTF-8"}, {"LANGUAGE", "en_GB:en:ru"}}, "en_GB"},
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "en_GB:en"}}, "C.UTF-8"},
      {{{"LC_ALL", "POSIX"}, {"LANGUAGE", "de"}}, "POSIX"},
      {{{"LANGUAGE", "de"}}, ""},
      // Empty variables count as unset.
      {{{"LC_ALL", ""}, {"LANG", "uk_UA.UTF-8"}, {"LANGUAGE", ""}}, "uk_UA.UTF-8"},
      {{{"LANG", "ru_RU.UTF-8"}, {"LANGUAGE", ":en"}}, "ru_RU.UTF-8"},
  };
  for (const Case& c : kCases) {
    const std::string tag = DeviceLanguageTag([&c](const char* name) -> const char* {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    });
    EXPECT_EQ(tag, c.tag);
  }
}

}  // namespace
