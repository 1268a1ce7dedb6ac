#pragma once

#include <functional>
#include <string>

// The language the user's system is set to, from the locale's environment as the C library's
// messages read it: the first of LANGUAGE's list, unless the locale is C (or POSIX), where
// LANGUAGE counts for nothing; else the locale for messages, LC_ALL before LC_MESSAGES before
// LANG. As the system writes it ("en_US.UTF-8"); empty when none is set. `variable` reads one
// variable of the environment, null for one that is not set.
using Environment = std::function<const char*(const char* name)>;
std::string DeviceLanguageTag(const Environment& variable);
