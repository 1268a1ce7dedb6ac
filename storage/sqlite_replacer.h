#pragma once

#include <string>

#include "storage/replacer.h"

// The saved keys, the settings and the history of the game's SQLite file replaced in one
// transaction: killed or refused part-way, the file holds all it held before.
class SqliteReplacer : public Replacer {
 public:
  explicit SqliteReplacer(std::string path) : path_(std::move(path)) {}
  bool Replace(const KeptState& state, std::string* problem) override;

 private:
  std::string path_;
};
