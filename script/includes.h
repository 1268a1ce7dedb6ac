#pragma once

#include <deque>
#include <functional>
#include <istream>
#include <memory>
#include <set>
#include <string>
#include <vector>

// The files that a script's `include` lines read: where each one is (beside the file that
// names it), which are being read, so that a cycle is caught, and which were read already,
// so that steps shared by two files are read once.

// The deepest that includes may nest.
inline constexpr int kDeepestInclude = 16;

class Includes {
 public:
  // Opens an included file; null with `error` saying why it cannot be read.
  using Opener =
      std::function<std::unique_ptr<std::istream>(const std::string& path, std::string* error)>;
  // Opens the file at `path` on the disk.
  static std::unique_ptr<std::istream> OpenFile(const std::string& path, std::string* error);

  // `main`: the main script's file; empty for standard input, whose includes are found from
  // the current folder.
  explicit Includes(std::string main = {}, Opener opener = OpenFile);

  // The path of `file` as a line of `from` names it (null: the main script).
  std::string Beside(const std::string* from, const std::string& file) const;

  enum class Enter { kRead, kReadBefore, kRefused };
  // Starts reading `path`: kRead with `in` open on it and `name` the name that its lines
  // carry (it lasts as long as this); kReadBefore for a file read whole already; kRefused
  // with `error` saying why (a cycle, too deep, a file that cannot be read).
  Enter Start(const std::string& path, std::unique_ptr<std::istream>* in, const std::string** name,
              std::string* error);
  // The innermost file that Start began has been read whole.
  void Done();

 private:
  std::string main_;
  Opener opener_;
  struct Reading {
    std::string path;
    std::string identity;  // the same for every path of one file
  };
  std::vector<Reading> reading_;  // the files being read, the main script first
  std::set<std::string> done_;
  std::deque<std::string> names_;  // the names that lines carry, at addresses that stay
};
