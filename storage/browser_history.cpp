#include "storage/browser_history.h"

#include <optional>
#include <string>

#include "storage/browser_storage.h"
#include "storage/history_text.h"

BrowserHistory::BrowserHistory() {
  int left_out = 0;
  if (const std::optional<std::string> text = browser_storage::Get(kEntry)) {
    Load(DecodeHistoryText(*text, &left_out));
  }
  // The rows that the storage refused before this tab was loaded again: all of them, newer than
  // what the storage holds, written again.
  if (const std::optional<std::string> kept = browser_storage::KeptInTab(kEntry)) {
    kept_in_tab_ = true;
    int kept_left_out = 0;
    Replace(DecodeHistoryText(*kept, &kept_left_out));
  }
  if (left_out > 0) {
    browser_storage::Warn("sharik: left out " + std::to_string(left_out) +
                          " unreadable row(s) of the training history");
  }
}

// The added rows and their dropped counts are not needed: Append has already put the row in memory
// and applied the cap, so All() holds the result.
History::Outcome BrowserHistory::WriteAppend(const std::vector<Added>&) { return WriteAll(All()); }

History::Outcome BrowserHistory::WriteAll(const std::vector<HistoryRow>& rows) {
  const std::string text = EncodeHistoryText(rows);
  if (browser_storage::Set(kEntry, text)) {
    if (kept_in_tab_) browser_storage::DropFromTab(kEntry);
    kept_in_tab_ = false;
    return Outcome::kWritten;
  }
  // Never an older keeping in place of this one.
  kept_in_tab_ = browser_storage::KeepInTab(kEntry, text);
  if (!kept_in_tab_) browser_storage::DropFromTab(kEntry);
  return Outcome::kLater;
}

void BrowserHistory::ReportFailure() {
  browser_storage::Warn(
      "sharik: the browser refused to save the training history; kept for this visit");
}
