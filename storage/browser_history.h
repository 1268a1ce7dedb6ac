#pragma once

#include "storage/history.h"

// The history in one entry of the browser's local storage ("sharik-history"), rewritten whole
// at every change. When the storage cannot be read or refuses a write, the history is kept
// for this visit, said once on the console, and written whole again at the next change; what
// it refused is kept meanwhile in the tab's own storage, which a reload keeps, and the history
// of the next visit of the tab takes it up and writes it again.
class BrowserHistory : public History {
 public:
  // Apart from the preferences' "sharik." keys, so that the store never reads it as one of its
  // own.
  static constexpr const char* kEntry = "sharik-history";

  BrowserHistory();

 private:
  Outcome WriteAppend(const std::vector<Added>& added) override;
  Outcome WriteAll(const std::vector<HistoryRow>& rows) override;
  void ReportFailure() override;

  bool kept_in_tab_ = false;  // the tab keeps the rows that the storage refused
};
