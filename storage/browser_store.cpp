/*
 * Loads the entries under one prefix into memory at construction, then replays through Set and
 * Delete the changes that the tab kept from an earlier refusal. Write sends a batch of changes to
 * the local storage and, on a refusal, puts the same batch in the tab's own storage as one text.
 * The flag kept_in_tab_ links the two: it tells a later successful Write that there is a tab copy
 * to drop.
 */
#include "storage/browser_store.h"

#include <optional>

#include "storage/browser_storage.h"
#include "storage/changes_text.h"
#include "storage/value_text.h"

BrowserStore::BrowserStore(std::string prefix) : prefix_(std::move(prefix)) {
  const std::optional<browser_storage::Entries> entries = browser_storage::Gather(prefix_);
  if (!entries) {
    browser_storage::Warn(
        "sharik: the browser's storage cannot be read; progress is kept for this visit only");
    Unreachable();
    return;
  }
  for (const auto& [key, text] : *entries) {
    std::optional<Value> value = DecodeValueText(text);
    if (value) {
      // The keys in memory carry no prefix: with "sharik." the entry "sharik.Lang" becomes "Lang".
      memory().Set(key.substr(prefix_.size()), std::move(*value));
    } else {
      KeepUnreadable(key.substr(prefix_.size()));
    }
  }
  const std::string unreadable = UnreadableLine("the browser's storage");
  if (!unreadable.empty()) browser_storage::Warn(unreadable);
  // What the storage refused before this tab was loaded again, made again on what it holds.
  const std::optional<std::string> kept = browser_storage::KeptInTab(prefix_);
  const std::optional<KeptChanges> changes = kept ? DecodeChangesText(*kept) : std::nullopt;
  if (!changes) return;
  // Set before the replay, because Write drops the tab's copy only when this flag is true.
  kept_in_tab_ = true;
  if (changes->delete_all) DeleteAll();
  for (const auto& [key, value] : changes->changes) {
    if (value) {
      Set(key, *value);
    } else {
      Delete(key);
    }
  }
}

bool BrowserStore::Write(bool delete_all, const Changes& changes) {
  if (WriteToStorage(delete_all, changes)) {
    if (kept_in_tab_) browser_storage::DropFromTab(prefix_);
    kept_in_tab_ = false;
    return true;
  }
  // Never an older keeping in place of this one.
  kept_in_tab_ = browser_storage::KeepInTab(prefix_, EncodeChangesText({delete_all, changes}));
  if (!kept_in_tab_) browser_storage::DropFromTab(prefix_);
  return false;
}

// A refusal part-way leaves the earlier changes in the storage; the batch can still be repeated
// whole, since setting or removing a key twice ends the same.
bool BrowserStore::WriteToStorage(bool delete_all, const Changes& changes) {
  if (delete_all) {
    const std::optional<browser_storage::Entries> entries = browser_storage::Gather(prefix_);
    if (!entries) return false;
    for (const auto& [key, text] : *entries) {
      if (!browser_storage::Remove(key)) return false;
    }
  }
  for (const auto& [key, value] : changes) {
    const std::string stored = prefix_ + key;
    const bool ok = value ? browser_storage::Set(stored, EncodeValueText(*value))
                          : browser_storage::Remove(stored);
    if (!ok) return false;
  }
  return true;
}

// An empty gathering counts as reached; only nullopt is a failure.
bool BrowserStore::Reconnect() { return browser_storage::Gather(prefix_).has_value(); }

void BrowserStore::ReportFailure() {
  browser_storage::Warn(
      "sharik: the browser refused to save; progress is kept in memory and saved again later");
}
