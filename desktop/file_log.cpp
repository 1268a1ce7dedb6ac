/*
 * Appends each line to a text file under a lock, flushing it at once, and keeps what earlier runs
 * wrote there.
 */
#include "desktop/file_log.h"

#include <cerrno>
#include <cstring>

bool FileLog::Open(const std::string& path, std::string* error) {
  file_.open(path, std::ios::app);
  if (!file_) {
    *error = "cannot write the log file " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

void FileLog::Line(const std::string& line) {
  const std::lock_guard<std::mutex> lock(mutex_);
  file_ << line << std::endl;
}
