#pragma once

#include <optional>
#include <string>

#include "platform/persistent_store.h"

// The store in the browser's local storage, for the browser build. Each key is kept under
// "sharik." + key as its kind and value ("i:5", "f:0.25", "s:ru"); every write is committed at
// once. A value under our keys that is damaged or foreign reads as missing. When the storage
// refuses a write (full, or off in a private window), the value stays in memory, the failure
// is written once to the console, and the write is tried again with the next change.
class BrowserStore : public PersistentStore {
 public:
  BrowserStore();

  // The stored form of a value, and back; nullopt for a text that is no value of ours.
  static std::string Encode(const Value& value);
  static std::optional<Value> Decode(std::string_view text);

 private:
  bool Write(bool delete_all, const Changes& changes) override;
  void ReportFailure() override;
};
