/*
 * Keeps the training history as one text in local storage: it is read and decoded once at
 * construction, and afterwards only written, encoded from the rows in memory.
 */
#include "storage/browser_history.h"

#include <optional>
#include <string>

#include "storage/browser_storage.h"
#include "storage/history_text.h"

BrowserHistory::BrowserHistory() {
  const std::optional<std::string> text = browser_storage::Get(kEntry);
  if (!text) return;
  int left_out = 0;
  Load(DecodeHistoryText(*text, &left_out));
  if (left_out > 0) {
    browser_storage::Warn("sharik: left out " + std::to_string(left_out) +
                          " unreadable row(s) of the training history");
  }
}

// The added rows and their dropped counts are not needed: Append has already put the row in memory
// and applied the cap, so All() holds the result.
History::Outcome BrowserHistory::WriteAppend(const std::vector<Added>&) { return WriteAll(All()); }

History::Outcome BrowserHistory::WriteAll(const std::vector<HistoryRow>& rows) {
  return browser_storage::Set(kEntry, EncodeHistoryText(rows)) ? Outcome::kWritten
                                                               : Outcome::kLater;
}

void BrowserHistory::ReportFailure() {
  browser_storage::Warn(
      "sharik: the browser refused to save the training history; kept for this visit");
}
