/*
 * Replaces the state kept in the browser's storage: keys, settings and history are first encoded
 * into one list, which then goes to a single ReplaceAll call.
 */
#include "platform/browser_replacer.h"

#include "platform/browser_history.h"
#include "platform/browser_storage.h"
#include "platform/browser_store.h"
#include "platform/history_text.h"
#include "platform/value_text.h"

// The problem pointer must not be null, since a refusal writes through it; on success its text is
// left untouched.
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
  if (browser_storage::ReplaceAll({BrowserStore::kKeysPrefix, BrowserStore::kSettingsPrefix},
                                  entries)) {
    return true;
  }
  *problem = "the browser's storage refused it";
  return false;
}
