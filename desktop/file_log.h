#pragma once

#include <fstream>
#include <mutex>
#include <string>

#include "engine/host.h"

// The debug log in a file, a line at a time, each written out at once; lines may come from
// the sound's thread too.
class FileLog : public LogSink {
 public:
  // False, with the reason in `error`, when the file cannot be opened for writing.
  bool Open(const std::string& path, std::string* error);
  void Line(const std::string& line) override;

 private:
  std::mutex mutex_;
  std::ofstream file_;
};
