#include "storage/browser_store.h"

#include <optional>
#include <string>
#include <vector>

#include "storage/browser_storage.h"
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
      memory().Set(key.substr(prefix_.size()), std::move(*value));
    } else {
      KeepUnreadable(key.substr(prefix_.size()));
    }
  }
  const std::string unreadable = UnreadableLine("the browser's storage");
  if (!unreadable.empty()) browser_storage::Warn(unreadable);
}

bool BrowserStore::Write(bool delete_all, const Changes& changes) {
  std::vector<std::string> removed;
  browser_storage::Entries set;
  for (const auto& [key, value] : changes) {
    if (value) {
      set.emplace_back(prefix_ + key, EncodeValueText(*value));
    } else {
      removed.push_back(prefix_ + key);
    }
  }
  return browser_storage::WriteAll(delete_all ? prefix_ : std::string(), removed, set);
}

bool BrowserStore::Reconnect() { return browser_storage::Gather(prefix_).has_value(); }

void BrowserStore::ReportFailure() {
  browser_storage::Warn(
      "sharik: the browser refused to save; progress is kept in memory and saved again later");
}
