/*
 * Turns a batch of pending changes into one text and back. Every key and value goes in after its
 * byte count, so the reader cuts by length and needs no escaping when a part contains ':', '=' or
 * '-'. Decoding is all or nothing: the first malformed part gives nullopt for the whole text.
 */
#include "storage/changes_text.h"

#include <charconv>

#include "storage/value_text.h"

namespace {

void AddCounted(std::string* text, std::string_view part) {
  *text += std::to_string(part.size());
  *text += ':';
  *text += part;
}

// The next text of `text` written by AddCounted, taken off its front.
std::optional<std::string_view> TakeCounted(std::string_view* text) {
  const std::size_t colon = text->find(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  std::size_t size = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + colon, size);
  // The digits must reach exactly to the colon; the size is compared with what remains after it,
  // so a huge count cannot overflow a sum.
  if (error != std::errc() || end != text->data() + colon || size > text->size() - colon - 1) {
    return std::nullopt;
  }
  // With "4:Lang4:s:en" the colon is at 1 and size is 4: "Lang" is returned and "4:s:en" is left.
  const std::string_view part = text->substr(colon + 1, size);
  text->remove_prefix(colon + 1 + size);
  return part;
}

}  // namespace

std::string EncodeChangesText(const KeptChanges& kept) {
  std::string text = kept.delete_all ? "*" : ".";
  for (const auto& [key, value] : kept.changes) {
    text += value ? '=' : '-';
    AddCounted(&text, key);
    if (value) AddCounted(&text, EncodeValueText(*value));
  }
  return text;
}

std::optional<KeptChanges> DecodeChangesText(std::string_view text) {
  if (text.empty() || (text[0] != '*' && text[0] != '.')) return std::nullopt;
  KeptChanges kept;
  kept.delete_all = text[0] == '*';
  text.remove_prefix(1);
  while (!text.empty()) {
    const char what = text[0];
    text.remove_prefix(1);
    const std::optional<std::string_view> key = TakeCounted(&text);
    if (!key || (what != '=' && what != '-')) return std::nullopt;
    std::optional<Store::Value> value;
    if (what == '=') {
      const std::optional<std::string_view> written = TakeCounted(&text);
      if (!written || !(value = DecodeValueText(*written))) return std::nullopt;
    }
    // A key listed twice keeps its last change.
    kept.changes.insert_or_assign(std::string(*key), std::move(value));
  }
  return kept;
}
