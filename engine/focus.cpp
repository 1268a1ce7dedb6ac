/*
 * Finds the buttons that the keyboard can use by asking the engine's hit test what lies at a
 * button's middle, and sorts them for reading. ReachOfButton rules out disabled, hidden and
 * destroyed buttons before it pays for a hit test. The lists are gathered afresh from the engine's
 * draw order on each call, so nothing is remembered here between calls.
 */
#include "engine/focus.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

bool Reachable(const Engine& engine, const Object& object) {
  if (!object.shown() || object.destroyed()) return false;
  // While the screen is paused, an object that is not persistent is out of reach whatever the hit
  // test would find.
  if (engine.screen_paused() && !object.persistent()) return false;
  const Vec3 middle = object.position();
  return engine.HitTest(middle.x, middle.y) == &object;
}

ButtonReach ReachOfButton(const Engine& engine, const Object& object) {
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
  return object.button() && !object.button()->enabled && Reachable(engine, object);
}

namespace {

// Heights of 1.0 and 0.6 give a limit of 0.3: middles 0.25 apart share a row, middles 0.35 apart
// do not.
bool SameRow(const Object& a, const Object& b) {
  const float lower = std::min(a.size().y, b.size().y);
  return std::abs(a.position().y - b.position().y) < lower * 0.5f;
}

std::vector<Object*> InReadingOrder(const Engine& engine,
                                    bool (*wanted)(const Engine&, const Object&)) {
  std::vector<Object*> buttons;
  for (const Object* object : engine.DrawOrder()) {
    if (wanted(engine, *object)) buttons.push_back(const_cast<Object*>(object));
  }
  // Height alone is sorted first, because SameRow is not transitive and could not serve as a
  // sort's comparison. Ties keep the draw order.
  std::stable_sort(buttons.begin(), buttons.end(), [](const Object* a, const Object* b) {
    return a->position().y > b->position().y;
  });
  // Rows from the top; within a row, from the left.
  auto row_start = buttons.begin();
  while (row_start != buttons.end()) {
    // Each button is measured against the row's first one, not its neighbour, so a row cannot
    // drift downwards. With heights of 1.0 at 3.0, 2.6 and 2.2, the third is 0.8 below the first
    // and starts a new row.
    auto row_end = std::next(row_start);
    while (row_end != buttons.end() && SameRow(**row_start, **row_end)) ++row_end;
    std::stable_sort(row_start, row_end, [](const Object* a, const Object* b) {
      return a->position().x < b->position().x;
    });
    row_start = row_end;
  }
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
