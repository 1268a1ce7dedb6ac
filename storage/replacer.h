#pragma once

#include <string>
#include <vector>

#include "storage/history.h"
#include "storage/store.h"

// All that the game keeps: the saved keys, the settings and the training history.
struct KeptState {
  std::vector<Store::Entry> keys;
  std::vector<Store::Entry> settings;
  std::vector<HistoryRow> history;

  bool operator==(const KeptState&) const = default;
};

// Puts a whole state in place of what a backend holds, in one step: all of it, or none of it
// when it fails part-way. The stores' copies in memory are told afterwards (their Adopt).
class Replacer {
 public:
  virtual ~Replacer() = default;
  // False, with the backend as it was and the reason in `problem`, when it could not.
  virtual bool Replace(const KeptState& state, std::string* problem) = 0;
};

// For stores in memory, which hold nothing beyond their copies.
class MemoryReplacer : public Replacer {
 public:
  bool Replace(const KeptState&, std::string*) override { return true; }
};
