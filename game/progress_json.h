#pragma once

// What the readers and the writers of the progress document's parts share: the JSON type, the
// screens a row may name, and the words that a line uses for a name or a value.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

using Json = nlohmann::ordered_json;
using Screens = std::set<std::string_view>;

// A name as a line may show it: quoted when it is short and plain, else only its length, so
// that no line ever carries a long or unprintable part of a document.
std::string Named(std::string_view name);
// What a JSON value is, in words, never what it holds.
std::string KindOf(const Json& value);
bool IsInt32(const Json& value);
// A whole number beyond 32 bits that the reader holds as a number with a fraction: too large
// for 64 bits, or written with a point or an exponent ("1e20").
bool IsWholeBeyondInt32(const Json& value);
// A number that a 32-bit float holds without becoming infinite.
bool IsFloat(const Json& value);
