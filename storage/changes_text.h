#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "storage/persistent_store.h"

// The changes that a store's backend has not taken yet, as one text: the page keeps them so in
// the tab's own storage while the browser's local storage is full, so that a reload keeps them.
struct KeptChanges {
  bool delete_all = false;
  PersistentStore::Changes changes;

  bool operator==(const KeptChanges&) const = default;
};

// "*" or "." (every key deleted first, or not), then each change: "=" with the key and its
// value's text (storage/value_text.h), or "-" with the key, each text after its length and a
// ":" ("=4:Lang4:s:en").
std::string EncodeChangesText(const KeptChanges& kept);
// The changes of a text that EncodeChangesText wrote; nullopt for any other text.
std::optional<KeptChanges> DecodeChangesText(std::string_view text);
