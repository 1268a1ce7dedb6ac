/*
 * Decides which buttons can be used by asking the engine what a press at each one's middle meets.
 * The two lists hand a test to InReadingOrder, which runs it on each object in drawing order, then
 * sorts those that pass by their places on the screen. Nothing is kept between calls, so an answer
 * holds only until the engine's state changes.
 */
#include "engine/focus.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

bool Reachable(const Engine& engine, const Object& object) {
  if (!object.shown() || object.destroyed()) return false;
  if (engine.screen_paused() && !object.persistent()) return false;
  const Vec3 middle = object.position();
  // Another object met here makes this one unreachable, even its own child.
  return engine.HitTest(middle.x, middle.y) == &object;
}

ButtonReach ReachOfButton(const Engine& engine, const Object& object) {
  // With these ruled out first, a false from Reachable means the pause or a press that misses the
  // object, which is what kCovered reports.
  if (!object.button() || !object.button()->enabled || !object.shown() || object.destroyed())
    return ButtonReach::kNeither;
  return Reachable(engine, object) ? ButtonReach::kReachable : ButtonReach::kCovered;
}

bool ReachableButton(const Engine& engine, const Object& object) {
  return ReachOfButton(engine, object) == ButtonReach::kReachable;
}

bool CoveredButton(const Engine& engine, const Object& object) {
  return ReachOfButton(engine, object) == ButtonReach::kCovered;
}

bool UnavailableButton(const Engine& engine, const Object& object) {
  if (!object.button() || object.button()->enabled) return false;
  if (object.collider()) return Reachable(engine, object);
  // One that takes no press at all (a card that stands in for a locked one): where a press at
  // its middle meets nothing, nothing stands in front of it.
  if (!object.shown() || object.destroyed()) return false;
  if (engine.screen_paused() && !object.persistent()) return false;
  const Vec3 middle = object.position();
  return engine.HitTest(middle.x, middle.y) == nullptr;
}

namespace {

// A button as the player sees it: its middle and its height on the screen.
struct Seen {
  Object* button;
  Point2 at;
  float height;
};

bool SameRow(const Seen& a, const Seen& b) {
  // With heights 1.0 and 0.5 the limit is 0.25: middles 0.2 apart share a row, 0.25 apart do not.
  const float lower = std::min(a.height, b.height);
  return std::abs(a.at.y - b.at.y) < lower * 0.5f;
}

std::vector<Object*> InReadingOrder(const Engine& engine,
                                    bool (*wanted)(const Engine&, const Object&)) {
  const View& view = engine.view();
  std::vector<Seen> seen;
  for (const Object* object : engine.DrawOrder()) {
    if (!wanted(engine, *object)) continue;
    const Vec3 at = object->position();
    seen.push_back({const_cast<Object*>(object), ToScreen(view, {at.x, at.y}),
                    OnScreen(view, object->size()).y});
  }
  std::stable_sort(seen.begin(), seen.end(),
                   [](const Seen& a, const Seen& b) { return a.at.y > b.at.y; });
  // Rows from the top; within a row, from the left.
  auto row_start = seen.begin();
  while (row_start != seen.end()) {
    // Each button is measured against the row's first, not its neighbour, so a row cannot drift:
    // at height 1, middles at 3.0, 2.6 and 2.2 give a row of two and a new row.
    auto row_end = std::next(row_start);
    while (row_end != seen.end() && SameRow(*row_start, *row_end)) ++row_end;
    std::stable_sort(row_start, row_end,
                     [](const Seen& a, const Seen& b) { return a.at.x < b.at.x; });
    row_start = row_end;
  }
  std::vector<Object*> buttons;
  buttons.reserve(seen.size());
  for (const Seen& each : seen) buttons.push_back(each.button);
  return buttons;
}

}  // namespace

std::vector<Object*> FocusableButtons(const Engine& engine) {
  return InReadingOrder(engine, ReachableButton);
}

std::vector<Object*> ListedButtons(const Engine& engine) {
  return InReadingOrder(engine, [](const Engine& of, const Object& object) {
    return ReachableButton(of, object) || UnavailableButton(of, object);
  });
}
