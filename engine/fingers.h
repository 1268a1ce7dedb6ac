#pragma once

#include <optional>
#include <vector>

#include "engine/fields.h"
#include "engine/input.h"

// The fingers on a touch screen as the engine sees them, frame by frame, for every front end:
// it tells of each finger's down, move and up, and hands the engine one frame's touches. Each
// finger keeps the smallest finger number that was free when it went down. A finger that goes down
// and up between two frames is seen as began in one frame and ended in the next, so that no touch
// is lost to the frame rate.
class Fingers {
 public:
  // The front end's identifier of the finger and the point in world units. A second Down for a
  // finger that is already down is ignored: false then, true for a new finger.
  bool Down(long id, Point2 at);
  void Move(long id, Point2 at);
  // `cancelled`: the system took the touch away (a gesture, a call) rather than it lifting.
  void Up(long id, Point2 at, bool cancelled);

  // The touches of the next frame, in finger order of arrival; then the fingers that ended
  // are forgotten and the others stand still until they move again.
  std::vector<Touch> TakeFrame();
  bool empty() const { return fingers_.empty(); }

 private:
  struct Finger {
    long id;
    int number;
    TouchPhase phase;
    std::optional<TouchPhase> next;  // came up in the frame it went down: its end, next frame
    Point2 at;
  };
  Finger* Find(long id);

  std::vector<Finger> fingers_;
};
