#pragma once

// How a language's table is written: a list of entries, each a key and its value, in any
// order, made at compile time into an array by key. A key with no entry, or with two, stops
// the build; the compiler's note names the key and the list ("[with ... kKey =
// TextId::kBack]").

#include <array>
#include <cstddef>
#include <utility>

template <class Key, class Value>
struct Keyed {
  Key key;
  Value value;
};

namespace keyed_table {

template <const auto& kEntries, auto kKey>
consteval auto ValueOf() {
  constexpr std::size_t kFound = [] {
    std::size_t found = 0;
    for (const auto& entry : kEntries) found += entry.key == kKey ? 1 : 0;
    return found;
  }();
  static_assert(kFound == 1, "every key has one entry in every language's table");
  for (const auto& entry : kEntries) {
    if (entry.key == kKey) return entry.value;
  }
  return decltype(kEntries[0].value){};
}

template <const auto& kEntries, std::size_t... kIndex>
consteval auto ByIndex(std::index_sequence<kIndex...>) {
  using Key = decltype(kEntries[0].key);
  using Value = decltype(kEntries[0].value);
  return std::array<Value, sizeof...(kIndex)>{ValueOf<kEntries, static_cast<Key>(kIndex)>()...};
}

}  // namespace keyed_table

// The values of `kEntries` by key, for the keys 0 to kCount - 1.
template <const auto& kEntries, std::size_t kCount>
consteval auto ByKey() {
  return keyed_table::ByIndex<kEntries>(std::make_index_sequence<kCount>{});
}
