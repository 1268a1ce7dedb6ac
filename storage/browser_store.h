#pragma once

#include <string>

#include "storage/persistent_store.h"

// The store in the browser's local storage, for the browser build. Each key is kept under
// "sharik." + key as its kind and value ("i:5", "f:0.25", "s:ru"); every write is committed at
// once. A value under our keys that cannot be read is there without a value (only that key
// starts again), and is named once on the console. When the storage
// refuses a write (full, or off in a private window), the value stays in memory, the failure
// is written once to the console, and the write is tried again with the next change. What it
// refused is kept meanwhile in the tab's own storage, which a reload keeps: the store of the
// next visit of the tab takes it up and writes it again.
class BrowserStore : public PersistentStore {
 public:
  // The saved keys' prefix; the settings live under one of their own, apart from them.
  static constexpr const char* kKeysPrefix = "sharik.";
  static constexpr const char* kSettingsPrefix = "sharik-settings.";

  explicit BrowserStore(std::string prefix = kKeysPrefix);

 private:
  bool Write(bool delete_all, const Changes& changes) override;
  bool WriteToStorage(bool delete_all, const Changes& changes);
  void ReportFailure() override;
  bool Reconnect() override;

  std::string prefix_;
  bool kept_in_tab_ = false;  // the tab keeps changes that the storage refused
};
