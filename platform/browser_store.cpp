/*
 * Keeps the localStorage entries under one prefix in step with a store in memory. The constructor
 * gathers and decodes them into memory, and Write carries later changes back. Setting, removing
 * and gathering catch JavaScript exceptions and return a code, so the C++ side sees a refusal as a
 * plain number. Gathering leaves its result in Module.sharikGathered, which every store shares, so
 * one gathering must be read out before the next begins.
 */
#include "platform/browser_store.h"

#include <emscripten.h>

#include <cstdlib>
#include <optional>

#include "platform/value_text.h"

namespace {

// The storage's answers: 1 when it did what was asked, 0 when it refused.
EM_JS(int, StorageSet, (const char* key, const char* value), {
  try {
    // setItem throws when the quota is full or the storage is denied; the catch turns that into 0.
    localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(int, StorageRemove, (const char* key), {
  try {
    localStorage.removeItem(UTF8ToString(key));
    return 1;
  } catch (e) {
    return 0;
  }
});

// Gathers the keys that start with the prefix; -1 when there is no storage to read. (The
// JavaScript avoids `!==`, which clang-format would split into `!= =`.)
EM_JS(int, StorageGather, (const char* prefix), {
  try {
    const start = UTF8ToString(prefix);
    Module.sharikGathered = [];
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      if (key != null && key.startsWith(start)) {
        // The pairs are copied out because removing an entry can shift the indices of
        // localStorage.key, while indices into this list stay put.
        Module.sharikGathered.push([ key, localStorage.getItem(key) ]);
      }
    }
    return Module.sharikGathered.length;
  } catch (e) {
    return -1;
  }
});

// Entry i of the gathered keys, its key (part 0) or its value (part 1), as a string that
// the caller frees.
EM_JS(char*, StorageGathered, (int i, int part), {
  const text = String(Module.sharikGathered[i][part]);
  const length = lengthBytesUTF8(text) + 1;
  const copy = _malloc(length);
  stringToUTF8(text, copy, length);
  return copy;
});

EM_JS(void, ConsoleWarn, (const char* text), { console.warn(UTF8ToString(text)); });

// Takes over a string allocated by StorageGathered: copies it, then frees it, so the pointer must
// not be used afterwards.
std::string Take(char* text) {
  std::string taken(text);
  std::free(text);
  return taken;
}

}  // namespace

BrowserStore::BrowserStore(std::string prefix) : prefix_(std::move(prefix)) {
  const int count = StorageGather(prefix_.c_str());
  if (count < 0) {
    ConsoleWarn(
        "sharik: the browser's storage cannot be read; progress is kept for this visit only");
    Unreachable();
  }
  // A count of -1 gives no turns, so nothing is loaded.
  for (int i = 0; i < count; ++i) {
    const std::string key = Take(StorageGathered(i, 0));
    std::optional<Value> value = DecodeValueText(Take(StorageGathered(i, 1)));
    if (value) {
      // Memory holds keys without the prefix: under "a.", the entry "a.b" becomes "b".
      memory().Set(key.substr(prefix_.size()), std::move(*value));
    } else {
      KeepUnreadable(key.substr(prefix_.size()));
    }
  }
  const std::string unreadable = UnreadableLine("the browser's storage");
  if (!unreadable.empty()) ConsoleWarn(unreadable.c_str());
}

bool BrowserStore::Write(bool delete_all, const Changes& changes) {
  // The removal comes first, so that the values set by the same batch survive it.
  if (delete_all) {
    const int count = StorageGather(prefix_.c_str());
    if (count < 0) return false;
    for (int i = 0; i < count; ++i) {
      if (!StorageRemove(Take(StorageGathered(i, 0)).c_str())) return false;
    }
  }
  for (const auto& [key, value] : changes) {
    const std::string stored = prefix_ + key;
    // A change without a value stands for a deleted key.
    const bool ok = value ? StorageSet(stored.c_str(), EncodeValueText(*value).c_str())
                          : StorageRemove(stored.c_str());
    // Stops at the first refusal with the earlier changes already stored. Setting or removing the
    // same key again ends in the same state, so the batch can be repeated whole.
    if (!ok) return false;
  }
  return true;
}

// Listing the keys serves as the probe; a storage that passes it may still refuse a write.
bool BrowserStore::Reconnect() { return StorageGather(prefix_.c_str()) >= 0; }

void BrowserStore::ReportFailure() {
  ConsoleWarn(
      "sharik: the browser refused to save; progress is kept in memory and saved again later");
}
