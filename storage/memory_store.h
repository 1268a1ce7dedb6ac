#pragma once

#include <map>
#include <set>

#include "storage/store.h"

// The store kept in memory only: the tests' and the runner's default. The file store uses it
// as its copy for reads.
class MemoryStore : public Store {
 public:
  bool Has(std::string_view key) const override;
  const Value* Find(std::string_view key) const override;
  void Set(std::string_view key, Value value) override;
  void Delete(std::string_view key) override;
  void DeleteAll() override;
  std::vector<Entry> Entries() const override;
  std::vector<std::string> UnreadableKeys() const override {
    return {unreadable_.begin(), unreadable_.end()};
  }
  void Adopt(std::vector<Entry> entries) override;

  // A key whose stored value cannot be read: it is there (Has) but holds no value (Find gives
  // null, so it reads as 0, 0.0 or the empty string) until it is written or deleted.
  void SetUnreadable(std::string_view key);

 private:
  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string, std::less<>> unreadable_;
};
