#include "platform/browser_history.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "platform/history_text.h"

namespace {

// Apart from the preferences' "sharik." keys, so that the store never reads it as one of its own.
constexpr const char* kEntry = "sharik-history";

// The entry as a string that the caller frees; null when there is none or no storage.
EM_JS(char*, HistoryEntryRead, (const char* key), {
  try {
    const text = localStorage.getItem(UTF8ToString(key));
    if (text == null) return 0;
    const length = lengthBytesUTF8(text) + 1;
    const copy = _malloc(length);
    stringToUTF8(text, copy, length);
    return copy;
  } catch (e) {
    return 0;
  }
});

EM_JS(int, HistoryEntryWrite, (const char* key, const char* text), {
  try {
    localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(void, HistoryWarn, (const char* text), { console.warn(UTF8ToString(text)); });

}  // namespace

BrowserHistory::BrowserHistory() {
  char* text = HistoryEntryRead(kEntry);
  if (!text) return;
  int left_out = 0;
  Load(DecodeHistoryText(text, &left_out));
  std::free(text);
  if (left_out > 0) {
    const std::string line = "sharik: left out " + std::to_string(left_out) +
                             " unreadable row(s) of the training history";
    HistoryWarn(line.c_str());
  }
}

bool BrowserHistory::WriteAppend(const HistoryRow&, std::size_t) { return WriteAll(All()); }

bool BrowserHistory::WriteAll(const std::vector<HistoryRow>& rows) {
  return HistoryEntryWrite(kEntry, EncodeHistoryText(rows).c_str()) == 1;
}

void BrowserHistory::ReportFailure() {
  HistoryWarn("sharik: the browser refused to save the training history; kept for this visit");
}
