#pragma once

#include "platform/history.h"

// The history in one entry of the browser's local storage ("sharik-history"), rewritten whole
// at every change. When the storage cannot be read or refuses a write, the history is kept
// for this visit, said once on the console.
class BrowserHistory : public History {
 public:
  BrowserHistory();

 private:
  bool WriteAppend(const HistoryRow& row, std::size_t dropped) override;
  bool WriteAll(const std::vector<HistoryRow>& rows) override;
  void ReportFailure() override;
};
