/*
 * Turns the down, move and up events that arrive between frames into one list of touches per
 * frame. The events change the stored fingers in place; TakeFrame copies them out and then sets
 * each phase for the frame after. An up that arrives before its began was taken waits in `next`,
 * and from then on the finger ignores further moves and ups.
 */
#include "engine/fingers.h"

#include <algorithm>

namespace {

bool Over(TouchPhase phase) {
  return phase == TouchPhase::kEnded || phase == TouchPhase::kCancelled;
}

}  // namespace

Fingers::Finger* Fingers::Find(long id) {
  const auto found = std::find_if(fingers_.begin(), fingers_.end(),
                                  [id](const Finger& finger) { return finger.id == id; });
  return found == fingers_.end() ? nullptr : &*found;
}

bool Fingers::Down(long id, Point2 at) {
  // An id whose end has not been taken yet is still held, so it is refused as well.
  if (Find(id)) return false;
  int number = 0;
  // With numbers 0 and 2 in use, 0 is passed over and the new finger gets 1.
  while (std::any_of(fingers_.begin(), fingers_.end(),
                     [number](const Finger& finger) { return finger.number == number; })) {
    ++number;
  }
  fingers_.push_back({id, number, TouchPhase::kBegan, std::nullopt, at});
  return true;
}

void Fingers::Move(long id, Point2 at) {
  Finger* finger = Find(id);
  if (!finger || finger->next || Over(finger->phase)) return;
  finger->at = at;
  // A began finger takes the new point but stays began, so its start is still reported.
  if (finger->phase == TouchPhase::kStationary) finger->phase = TouchPhase::kMoved;
}

void Fingers::Up(long id, Point2 at, bool cancelled) {
  Finger* finger = Find(id);
  if (!finger || finger->next || Over(finger->phase)) return;
  finger->at = at;
  const TouchPhase end = cancelled ? TouchPhase::kCancelled : TouchPhase::kEnded;
  if (finger->phase == TouchPhase::kBegan) {
    finger->next = end;
  } else {
    finger->phase = end;
  }
}

std::vector<Touch> Fingers::TakeFrame() {
  std::vector<Touch> touches;
  touches.reserve(fingers_.size());
  for (const Finger& finger : fingers_) {
    touches.push_back({finger.phase, finger.at.x, finger.at.y, finger.number});
  }
  // Erasing comes before the phases advance: the other way round, a waiting end would become the
  // phase and be erased without being reported.
  std::erase_if(fingers_, [](const Finger& finger) { return Over(finger.phase); });
  for (Finger& finger : fingers_) {
    finger.phase = finger.next.value_or(TouchPhase::kStationary);
    finger.next.reset();
  }
  return touches;
}
