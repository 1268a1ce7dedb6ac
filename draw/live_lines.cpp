/*
 * Finds which text a screen reader should speak after a frame. Take walks the shown objects in
 * drawing order, compares each live label's text with heard_, the texts of the call before, and
 * builds a row for each one that is new or different. RowLine gathers that row from the label's
 * siblings through OnRowOf.
 */
#include "draw/live_lines.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace {

bool Speaks(const Object& object) {
  return object.label() && object.label()->live && !object.label()->text.empty();
}

bool OnRowOf(const Object& other, const Object& label) {
  if (other.parent() != label.parent() || !other.shown() || !other.label() ||
      other.label()->text.empty()) {
    return false;
  }
  // Half the smaller text height is the limit: for heights 0.4 and 0.6, centres less than 0.2
  // apart share a row. A label passes this test against itself, so it is in its own row.
  const float lower = std::min(DrawnHeight(*other.label()), DrawnHeight(*label.label()));
  return std::abs(other.position().y - label.position().y) < lower * 0.5f;
}

// Line breaks in a label read as spaces.
std::string OneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

std::string RowLine(const Object& label) {
  std::vector<const Object*> row;
  for (const Object* other : label.parent()->children()) {
    if (OnRowOf(*other, label)) row.push_back(other);
  }
  std::stable_sort(row.begin(), row.end(), [](const Object* a, const Object* b) {
    return a->position().x < b->position().x;
  });
  std::string line;
  for (const Object* part : row) {
    if (!line.empty()) line += ' ';
    line += OneLine(part->label()->text);
  }
  return line;
}

}  // namespace

std::vector<std::string> LiveLines::Take(const Engine& engine) {
  if (engine.screen_loads() != screen_) {
    screen_ = engine.screen_loads();
    heard_.clear();
  }
  std::vector<std::string> lines;
  std::unordered_map<const Object*, std::string> now;
  // Drawing order keeps the tree's order among objects at one depth, as a panel's labels are.
  for (const Object* object : engine.DrawOrder()) {
    if (!Speaks(*object)) continue;
    const std::string& text = object->label()->text;
    // Recorded before the comparison, unchanged texts too: a label that hides drops out of heard_
    // and is spoken again when it returns.
    now.emplace(object, text);
    const auto before = heard_.find(object);
    if (before != heard_.end() && before->second == text) continue;
    std::string line = RowLine(*object);
    // Two live labels on one row build the same line.
    if (std::find(lines.begin(), lines.end(), line) == lines.end())
      lines.push_back(std::move(line));
  }
  heard_.swap(now);
  return lines;
}
