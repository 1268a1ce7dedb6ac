#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// A text with slots: "{name}" in it stands for a value that the code fills in, so that each
// language puts the values where its words want them ("{day} {month} {year}" and
// "{month} {day}, {year}").
struct Slot {
  std::string_view name;
  std::string_view value;
};

// The text with each slot of `slots` filled in; a "{...}" of no slot stays as it is.
std::string Filled(std::string_view text, std::initializer_list<Slot> slots);
