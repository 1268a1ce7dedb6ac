/*
 * Opens script files and reads scripts one line at a time. Bytes are taken straight from the
 * stream's buffer, so the outcome is told by LineRead and not by the stream's state flags.
 */
#include "script/script_source.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <istream>
#include <streambuf>
#include <system_error>

namespace {

LineRead ReadUpToLineEnd(std::streambuf* buffer, std::string* line) {
  bool read_any = false;
  while (true) {
    const int c = buffer->sbumpc();
    // A last line without a line break still counts: "a\nb" gives a, then b, then the end.
    if (c == std::char_traits<char>::eof()) return read_any ? LineRead::kLine : LineRead::kEnd;
    read_any = true;
    if (c == '\n') return LineRead::kLine;
    // Tested after the line break, so a line of exactly kLongestScriptLine bytes is accepted.
    if (line->size() == kLongestScriptLine) return LineRead::kTooLong;
    line->push_back(static_cast<char>(c));
  }
}

}  // namespace

LineRead ReadScriptLine(std::istream& in, std::string* line) {
  line->clear();
  std::streambuf* buffer = in.rdbuf();
  if (!buffer) return LineRead::kUnreadable;
#if defined(__cpp_exceptions)
  try {
    return ReadUpToLineEnd(buffer, line);
  } catch (const std::exception&) {
    // The standard file buffers report a failed read (EISDIR, EIO) by throwing.
    return LineRead::kUnreadable;
  }
#else
  // Built without exceptions (the page), where scripts are read from memory only.
  return ReadUpToLineEnd(buffer, line);
#endif
}

bool OpenScript(const std::string& path, std::ifstream* file, std::string* error,
                const std::string& what) {
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) {
    *error = "cannot read " + what + " " + path + ": it is a folder";
    return false;
  }
  // Cleared so that an older failure's code is not given as the reason when opening fails without
  // setting one.
  errno = 0;
  file->open(path, std::ios::binary);
  if (!*file) {
    *error = "cannot read " + what + " " + path;
    if (errno != 0) *error += std::string(": ") + std::strerror(errno);
    return false;
  }
  return true;
}
