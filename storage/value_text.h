#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "storage/store.h"

// A value as the browser's storage keeps it: its kind and its value in one text ("i:5",
// "f:0.25", "s:ru").
std::string EncodeValueText(const Store::Value& value);
// The value of a stored text; nullopt for a text that is no value of ours (another kind
// letter, a number that does not read back, a float that is not finite).
std::optional<Store::Value> DecodeValueText(std::string_view text);
