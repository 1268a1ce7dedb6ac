#pragma once

#include <cstddef>
#include <fstream>
#include <iosfwd>
#include <string>

// Where a script's lines come from: its file, read a line at a time.

// A longer line is a script error: a script is text written by hand, and a file without line
// breaks (a device, a binary) must not be read into memory whole.
inline constexpr std::size_t kLongestScriptLine = std::size_t{1} << 20;

enum class LineRead {
  kLine,        // `line` holds the next line, without its line break
  kEnd,         // nothing more to read
  kTooLong,     // the line runs past kLongestScriptLine bytes
  kUnreadable,  // the input failed (a folder, a device that reports an error)
};

LineRead ReadScriptLine(std::istream& in, std::string* line);

// Opens the script at `path`; false with `error` saying why for one that cannot be read
// ("cannot read WHAT PATH: why").
bool OpenScript(const std::string& path, std::ifstream* file, std::string* error,
                const std::string& what = "the script");
