#pragma once

#include "storage/replacer.h"

// The saved keys, the settings and the history in the browser's local storage replaced in one
// pass: when the storage refuses part-way (it is full), it is put back as it was.
class BrowserReplacer : public Replacer {
 public:
  bool Replace(const KeptState& state, std::string* problem) override;
};
