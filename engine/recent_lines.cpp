/*
 * Keeps a bounded queue of lines and counts those that fall off its front, so that a reader learns
 * of the loss.
 */
#include "engine/recent_lines.h"

#include <utility>

void RecentLines::Add(std::string line) {
  if (lines_.size() == kKept) {
    lines_.pop_front();
    ++dropped_;
  }
  lines_.push_back(std::move(line));
}

void RecentLines::Clear() {
  lines_.clear();
  dropped_ = 0;
}

std::vector<std::string> RecentLines::Lines() const {
  std::vector<std::string> lines;
  // One place more, for the note.
  lines.reserve(lines_.size() + 1);
  if (dropped_ > 0) lines.push_back("(older lines dropped: " + std::to_string(dropped_) + ")");
  lines.insert(lines.end(), lines_.begin(), lines_.end());
  return lines;
}
