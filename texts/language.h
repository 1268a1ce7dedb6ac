#pragma once

#include <string_view>

class Store;

// The language rule, the same everywhere: exactly "ru" under "Lang" selects Russian, any
// other value (also "en", "RU" and a missing key) English.
bool IsRussian(const Store& store);

// The Russian or the English text, by the rule.
std::string_view InLanguage(const Store& store, std::string_view russian, std::string_view english);
