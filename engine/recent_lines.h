#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

// The last lines of one kind that a record keeps, so that a long run cannot fill the memory:
// at most kKept of them, the oldest dropped first. Once lines were dropped, the lines read start
// with one note that says how many: "(older lines dropped: N)".
class RecentLines {
 public:
  static constexpr std::size_t kKept = 10'000;

  void Add(std::string line);
  void Clear();
  // The note, when lines were dropped, and then the kept lines, oldest first.
  std::vector<std::string> Lines() const;

 private:
  std::deque<std::string> lines_;
  std::size_t dropped_ = 0;
};
