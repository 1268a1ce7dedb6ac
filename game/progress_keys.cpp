/*
 * Reads, completes and writes the document's keys. ReadKey and KeyFault both ask GameKeyKind for a
 * key's kind, so what WriteKeys lets out is what ReadKeys takes back. Reading stops at the first
 * bad key, while writing skips a bad one and notes its name. CompleteKeys belongs after a
 * successful ReadKeys, as it judges what is missing by the entries already gathered.
 */
#include "game/progress_keys.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "progress/saved_keys.h"

namespace {

// Decodes each character in full, as well-formed bytes can still spell a forbidden code. Empty
// text passes.
bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the length; 0 marks a byte that cannot start a character, such
    // as a stray 0x80.
    const std::size_t length = byte < 0x80           ? 1
                               : (byte >> 5) == 0x6  ? 2
                               : (byte >> 4) == 0xe  ? 3
                               : (byte >> 3) == 0x1e ? 4
                                                     : 0;
    if (length == 0 || i + length > text.size()) return false;
    // The shift leaves the lead byte's own bits: 0x1f for two bytes, 0x0f for three, 0x07 for
    // four. So C3 A9 gives 3, then (3 << 6) | 0x29 = 0xe9.
    std::uint32_t code = length == 1 ? byte : byte & (0x7f >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next >> 6) != 0x2) return false;
      code = (code << 6) | (next & 0x3f);
    }
    // No overlong forms, no surrogates, nothing beyond Unicode.
    constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, below the 0x80 that two bytes must reach, and is refused.
    if (code < kLeast[length] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) {
      return false;
    }
    i += length;
  }
  return true;
}

// Why the game could not take `value` under the key `name`, or null when it can: the one rule
// for what an export writes, which an import then takes.
const char* KeyFault(std::string_view name, const Store::Value& value) {
  const std::optional<KeyKind> kind = GameKeyKind(name);
  if (!kind) return "not a key of the game";
  // Relies on KeyKind's values standing in the same order as the alternatives of Store::Value; a
  // change to one needs the same change to the other.
  if (value.index() != static_cast<std::size_t>(*kind)) return "not of its kind";
  if (const auto* real = std::get_if<float>(&value); real && !std::isfinite(*real)) {
    return "not a finite number";
  }
  if (const auto* text = std::get_if<std::string>(&value); text && !IsUtf8(*text)) {
    return "not UTF-8 text";
  }
  return nullptr;
}

Json ValueJson(const Store::Value& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
  // A double holds every finite float exactly, so the cast back in ReadKey restores the same
  // value.
  if (const auto* real = std::get_if<float>(&value)) return static_cast<double>(*real);
  return std::get<std::string>(value);
}

// The key's value as its kind in the game's catalogue, or an error.
bool ReadKey(const std::string& name, const Json& value, Store::Value* out, std::string* error) {
  const std::optional<KeyKind> kind = GameKeyKind(name);
  if (!kind) {
    *error = Named(name) + " is not a key of the game";
    return false;
  }
  // The general wording; the cases below replace it where the key's kind allows a more exact one.
  std::string held = KindOf(value);
  switch (*kind) {
    case KeyKind::kInt:
      if (IsInt32(value)) {
        *out = value.get<std::int32_t>();
        return true;
      }
      // 3000000000 and 1e20 get this wording. 1e2 fits in 32 bits but is still refused for its
      // exponent, and keeps KindOf's words.
      if (value.is_number_integer() || IsWholeBeyondInt32(value)) {
        held = "a whole number beyond 32 bits";
      }
      break;
    case KeyKind::kFloat:
      // A whole number is welcome here: 2610 reads as 2610.0.
      if (IsFloat(value)) {
        *out = static_cast<float>(value.get<double>());
        return true;
      }
      // A number that fails IsFloat can only be too large.
      if (value.is_number()) held = "a number beyond a 32-bit float";
      break;
    case KeyKind::kString:
      if (value.is_string()) {
        *out = value.get<std::string>();
        return true;
      }
      if (value.is_number()) held = "a number";
      break;
  }
  // Indexed by the kind, so the names must follow the order of KeyKind.
  constexpr const char* kKindNames[] = {"a 32-bit integer", "a number", "a string"};
  *error =
      "key " + Named(name) + " must hold " + kKindNames[static_cast<int>(*kind)] + ", not " + held;
  return false;
}

}  // namespace

bool ReadKeys(const Json& part, std::vector<Store::Entry>* keys, std::string* error) {
  for (const auto& [name, value] : part.items()) {
    Store::Value read;
    // Keys read before the fault stay in `keys`; the caller has to discard them.
    if (!ReadKey(name, value, &read, error)) return false;
    keys->push_back({name, std::move(read)});
  }
  return true;
}

std::vector<std::string> CompleteKeys(std::vector<Store::Entry>* keys) {
  std::vector<std::string> completed;
  // Goes through the catalogue, not the entries, so a key already held keeps its imported value
  // and each missing one is appended in the catalogue's order.
  for (const SavedKey& key : SavedKeys()) {
    const bool held = std::any_of(keys->begin(), keys->end(), [&key](const Store::Entry& entry) {
      return entry.key == key.name;
    });
    if (held) continue;
    keys->push_back({std::string(key.name), key.FirstRunValue()});
    completed.emplace_back(key.name);
  }
  return completed;
}

Json WriteKeys(const Store& store, std::vector<std::string>* left_out) {
  Json keys = Json::object();
  for (const Store::Entry& entry : store.Entries()) {
    // A null fault means the value can be written.
    if (KeyFault(entry.key, entry.value)) {
      left_out->push_back(entry.key);
    } else {
      keys[entry.key] = ValueJson(entry.value);
    }
  }
  // Added after the refused entries, so those come first when the caller names only the first few.
  for (const std::string& name : store.UnreadableKeys()) left_out->push_back(name);
  return keys;
}
