#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class Engine;
class Object;

// What a screen reader is to announce of a frame: the lines of the live labels
// (engine/object.h) that appeared or changed since the last call. A line is the live label's
// row: every shown label under the same parent at about its height, from the left, their texts
// joined by spaces ("3." and "0.3512"; a caption and its value). Rows come in drawing order
// (the tree's order among labels at one depth), each once. A new screen starts afresh, the
// same screen loaded again included.
class LiveLines {
 public:
  std::vector<std::string> Take(const Engine& engine);

 private:
  std::uint64_t screen_ = 0;
  // The live labels shown at the last call, with the text they had. Keys are only compared,
  // never followed: the objects may be gone.
  std::unordered_map<const Object*, std::string> heard_;
};
