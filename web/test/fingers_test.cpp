// The page's finger bookkeeping, frame by frame (run under Node by CTest in the browser build).

#include "web/fingers.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Mismatches over all the tests; main turns them into the exit status.
int failures = 0;

// One frame's touches as "finger:phase" words, for example "0:began 1:moved".
std::string Frame(Fingers& fingers) {
  // Indexed by the phase's numeric value, so the order here must follow TouchPhase.
  static const char* const kPhases[] = {"began", "moved", "stationary", "ended", "cancelled"};
  std::string words;
  for (const Touch& touch : fingers.TakeFrame()) {
    if (!words.empty()) words += ' ';
    words += std::to_string(touch.finger) + ":" + kPhases[static_cast<int>(touch.phase)];
  }
  return words;
}

// A mismatch is printed and counted but does not stop the run, so later checks still report.
void Expect(const std::string& got, const std::string& wanted, const char* what) {
  if (got == wanted) return;
  std::printf("fingers: %s: expected \"%s\", got \"%s\"\n", what, wanted.c_str(), got.c_str());
  ++failures;
}

// Down and Up both come before the first frame, yet the end waits for the second: a short tap is
// not lost.
void ATapBetweenTwoFramesBeginsThenEnds() {
  Fingers fingers;
  fingers.Down(7, {1.0f, 2.0f});
  fingers.Up(7, {1.5f, 2.0f}, false);
  Expect(Frame(fingers), "0:began", "the tap's first frame");
  Expect(Frame(fingers), "0:ended", "the tap's second frame");
  Expect(Frame(fingers), "", "after the tap");
  Expect(fingers.empty() ? "empty" : "not empty", "empty", "no finger left");
}

void AFingerMovesAndStandsStill() {
  Fingers fingers;
  fingers.Down(1, {0.0f, 0.0f});
  Expect(Frame(fingers), "0:began", "down");
  Expect(Frame(fingers), "0:stationary", "held");
  fingers.Move(1, {0.5f, 0.0f});
  fingers.Move(1, {0.7f, 0.0f});
  // Taken directly, because Frame's words leave out the position. Two moves in one frame give a
  // single touch at the later place, 0.7.
  const std::vector<Touch> moved = fingers.TakeFrame();
  Expect(moved.size() == 1 && moved[0].phase == TouchPhase::kMoved && moved[0].x == 0.7f
             ? "moved to 0.7"
             : "other",
         "moved to 0.7", "the last place of a move");
  Expect(Frame(fingers), "0:stationary", "held again");
  // The last argument tells a cancel (true) from an ordinary lift (false).
  fingers.Up(1, {0.7f, 0.0f}, true);
  Expect(Frame(fingers), "0:cancelled", "taken away by the system");
  Expect(Frame(fingers), "", "after the cancel");
}

// The page's ids 10 and 11 become 0 and 1. When 10 lifts, 0 is reported as ended once and is then
// free, so 12 gets 0 and not 2.
void NumbersAreTheSmallestFree() {
  Fingers fingers;
  fingers.Down(10, {});
  fingers.Down(11, {});
  fingers.Down(10, {});  // the same finger again: no new one
  Expect(Frame(fingers), "0:began 1:began", "two fingers");
  fingers.Up(10, {}, false);
  Expect(Frame(fingers), "0:ended 1:stationary", "the first lifts");
  fingers.Down(12, {});
  fingers.Move(99, {});  // unknown fingers change nothing
  fingers.Up(98, {}, false);
  // Finger 1 comes first because it has been down longer: the touches are not sorted by number.
  Expect(Frame(fingers), "1:stationary 0:began", "a new finger takes the free number");
}

}  // namespace

int main() {
  ATapBetweenTwoFramesBeginsThenEnds();
  AFingerMovesAndStandsStill();
  NumbersAreTheSmallestFree();
  std::printf("fingers: %s\n", failures == 0 ? "passed" : "FAILED");
  // The exit status is what tells CTest of a failure.
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
