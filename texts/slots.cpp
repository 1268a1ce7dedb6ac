/*
 * Fills a text's slots in one pass from left to right, copying what lies between them. Filled-in
 * values are not searched again, so a brace inside a value stays as it is.
 */
#include "texts/slots.h"

#include <algorithm>

std::string Filled(std::string_view text, std::initializer_list<Slot> slots) {
  std::string filled;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('{', at);
    const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
    // An opening brace that is not closed ends the search; the rest is copied below.
    if (close == std::string_view::npos) break;
    filled += text.substr(at, open - at);
    const std::string_view name = text.substr(open + 1, close - open - 1);
    const Slot* slot = nullptr;
    for (const Slot& each : slots) {
      // The search goes on after a match, so the last of two slots with one name wins.
      if (each.name == name) slot = &each;
    }
    filled += slot ? slot->value : text.substr(open, close - open + 1);
    at = close + 1;
  }
  filled += text.substr(std::min(at, text.size()));
  return filled;
}
