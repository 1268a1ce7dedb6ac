/*
 * Flattens a kept state into one list of storage entries, encoded as the stores encode them, so
 * that keys, settings and history go to the storage in a single call.
 */
#include "storage/browser_replacer.h"

#include "storage/browser_history.h"
#include "storage/browser_storage.h"
#include "storage/browser_store.h"
#include "storage/history_text.h"
#include "storage/value_text.h"

bool BrowserReplacer::Replace(const KeptState& state, std::string* problem) {
  browser_storage::Entries entries;
  for (const Store::Entry& key : state.keys) {
    entries.emplace_back(BrowserStore::kKeysPrefix + key.key, EncodeValueText(key.value));
  }
  for (const Store::Entry& setting : state.settings) {
    entries.emplace_back(BrowserStore::kSettingsPrefix + setting.key,
                         EncodeValueText(setting.value));
  }
  entries.emplace_back(BrowserHistory::kEntry, EncodeHistoryText(state.history));
  // The history needs no prefix here: "sharik-history" starts with neither prefix, and its old
  // text goes because its key is among the entries.
  if (browser_storage::ReplaceAll({BrowserStore::kKeysPrefix, BrowserStore::kSettingsPrefix},
                                  entries)) {
    return true;
  }
  *problem = "the browser's storage refused it";
  return false;
}
