// The multi-touch dispatcher on a small screen of its own: two objects on the mask's layers
// and two outside them, one of which stands in front of an object inside.

#include "attention/multitouch.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "numbers/numbers.h"
#include "tests/support/test_world.h"

namespace {

using ::testing::ElementsAreArray;

// Layer numbers are bit positions in the mask. Layers 0 and 1 give 1 | 2 = 3, while layer 3 would
// need the bit 8, which the mask lacks.
constexpr int kLayerA = 0;
constexpr int kLayerB = 1;
constexpr int kLayerOutside = 3;

// The places are chosen so that the expected points can be read off: a hit reports the touch's x
// and y and the z of the object, 1 for A and 2 for B.
void BuildTouchScreen(Engine& engine, Object& root) {
  // The size is a diameter, so A with 2 reaches one unit around (-2, 0): (-1.5, 0.5) is on it and
  // (-2, 3.5) is not.
  const auto ball = [&](const char* name, Vec3 at, float diameter, int layer) {
    Object& object = engine.CreateObject(name, root);
    object.SetPosition(at);
    object.SetSize({diameter, diameter});
    object.collider() = Collider{Collider::Shape::kCircle, layer};
  };
  ball("A", {-2.0f, 0.0f, 1.0f}, 2.0f, kLayerA);
  ball("B", {2.0f, 0.0f, 2.0f}, 2.0f, kLayerB);
  // A smaller z is nearer the viewer here, so the shield at -1 stands before A at 1.
  ball("Shield", {-2.0f, 0.0f, -1.0f}, 1.0f, kLayerOutside);  // in front of A's centre
  ball("Outside", {0.0f, 3.0f, 0.0f}, 1.0f, kLayerOutside);
  multitouch& dispatcher = engine.CreateObject("Camera", root).Add<multitouch>();
  dispatcher.touchInputMask = (1 << kLayerA) | (1 << kLayerB);
}

// The last field is 0 for all touches, even for two fingers in one frame, so no case depends on
// it.
Touch At(TouchPhase phase, float x, float y) { return Touch{phase, x, y, 0}; }
constexpr TouchPhase kBegan = TouchPhase::kBegan;
constexpr TouchPhase kMoved = TouchPhase::kMoved;
constexpr TouchPhase kStationary = TouchPhase::kStationary;
constexpr TouchPhase kEnded = TouchPhase::kEnded;
constexpr TouchPhase kCancelled = TouchPhase::kCancelled;

// One frame: what happens before it, its touches, the messages sent in it ("NAME PATH X Y Z",
// as the runner prints them) and touchList afterwards.
struct Frame {
  // Handed over in this order, which is also the order of the messages they cause.
  std::vector<Touch> touches;
  std::vector<std::string> messages;
  // One path for each touch that hit an object, so two fingers on A give "/A" twice.
  std::vector<std::string> touch_list;
  // Runs ahead of the frame's touches; left empty by the cases that need no change to the screen.
  std::function<void(Engine&)> before = {};
};

// The frames of a case run in order on one screen, so each starts from the touch list the last one
// left.
struct Case {
  const char* name;
  std::vector<Frame> frames;
};

// In a frame with touches, their own messages come first, then an exit for each object that was in
// the old list and is not in the new one. That exit carries the last cast's point, or 0 0 0 if it
// missed. A lifted or cancelled touch still puts its object in the list, so the exit follows at
// the next touch: B, cancelled at (2, 0), gets one exit at once and another when A is touched at
// (-2, 0.5).
const Case kCases[] = {
    {"a finger put on an object, held still, moved on it and lifted there",
     {{{At(kBegan, -2.0f, 0.5f)}, {"OnTouchDown /A -2 0.5 1"}, {"/A"}},
      {{At(kStationary, -2.0f, 0.5f)}, {"OnTouchStay /A -2 0.5 1"}, {"/A"}},
      {{At(kMoved, -1.5f, 0.5f)}, {"OnTouchStay /A -1.5 0.5 1"}, {"/A"}},
      {{At(kEnded, -1.5f, 0.5f)}, {"OnTouchUp /A -1.5 0.5 1"}, {"/A"}},
      // Frames without touches change nothing: the exit waits for the next touch.
      {{}, {}, {"/A"}},
      {{At(kBegan, 2.0f, 0.0f)}, {"OnTouchDown /B 2 0 2", "OnTouchExit /A 2 0 2"}, {"/B"}}}},
    {"a finger that slides from an object onto empty space",
     {{{At(kBegan, -2.0f, 0.5f)}, {"OnTouchDown /A -2 0.5 1"}, {"/A"}},
      {{At(kMoved, -2.0f, 3.5f)}, {"OnTouchExit /A 0 0 0"}, {}},
      {{At(kMoved, -2.0f, 3.8f)}, {}, {}}}},
    {"a lost object's exit carries the point of the frame's last cast: a miss",
     {{{At(kBegan, -2.0f, 0.5f), At(kBegan, 2.0f, 0.0f)},
       {"OnTouchDown /A -2 0.5 1", "OnTouchDown /B 2 0 2"},
       {"/A", "/B"}},
      {{At(kMoved, 2.0f, 0.5f), At(kMoved, 6.0f, -4.0f)},
       {"OnTouchStay /B 2 0.5 2", "OnTouchExit /A 0 0 0"},
       {"/B"}}}},
    {"a lost object's exit carries the point of the frame's last cast: a hit",
     {{{At(kBegan, -2.0f, 0.5f), At(kBegan, 2.0f, 0.0f)},
       {"OnTouchDown /A -2 0.5 1", "OnTouchDown /B 2 0 2"},
       {"/A", "/B"}},
      {{At(kMoved, 6.0f, -4.0f), At(kMoved, 2.0f, 0.5f)},
       {"OnTouchStay /B 2 0.5 2", "OnTouchExit /A 2 0.5 2"},
       {"/B"}}}},
    {"two fingers on one object",
     {{{At(kBegan, -2.0f, 0.5f), At(kBegan, -1.5f, 0.0f)},
       {"OnTouchDown /A -2 0.5 1", "OnTouchDown /A -1.5 0 1"},
       {"/A", "/A"}},
      // One finger lifted: A is still touched, so it gets no exit.
      {{At(kEnded, -2.0f, 0.5f), At(kStationary, 2.0f, 0.0f)},
       {"OnTouchUp /A -2 0.5 1", "OnTouchStay /B 2 0 2"},
       {"/A", "/B"}},
      {{At(kBegan, 6.0f, 4.0f)}, {"OnTouchExit /A 0 0 0", "OnTouchExit /B 0 0 0"}, {}}}},
    {"objects outside the mask's layers are not hit, and do not hide those behind them",
     {{{At(kBegan, 0.0f, 3.0f)}, {}, {}},
      {{At(kBegan, -2.0f, 0.0f)}, {"OnTouchDown /A -2 0 1"}, {"/A"}}}},
    {"a cancelled touch over an object sends it an exit at once",
     {{{At(kBegan, 2.0f, 0.0f)}, {"OnTouchDown /B 2 0 2"}, {"/B"}},
      {{At(kCancelled, 2.0f, 0.0f)}, {"OnTouchExit /B 2 0 2"}, {"/B"}},
      {{At(kBegan, -2.0f, 0.5f)}, {"OnTouchDown /A -2 0.5 1", "OnTouchExit /B -2 0.5 1"}, {"/A"}}}},
    {"an object destroyed while touched gets no exit",
     {{{At(kBegan, -2.0f, 0.5f)}, {"OnTouchDown /A -2 0.5 1"}, {"/A"}},
      {{At(kBegan, 2.0f, 0.0f)},
       {"OnTouchDown /B 2 0 2"},
       {"/B"},
       [](Engine& engine) { engine.Destroy(*engine.FindPath("/A")); }}}},
};

// Must give the very text of the tables above: whole numbers appear without decimals, as in
// "OnTouchDown /A -2 0.5 1".
std::string Printed(const SentMessage& message) {
  return message.name + " " + message.path + " " + FormatNumber(message.point.x) + " " +
         FormatNumber(message.point.y) + " " + FormatNumber(message.point.z);
}

}  // namespace

TEST(Multitouch, SendsEachTouchedObjectTheMessageOfItsTouchAndTellsLostOnes) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each case, so that no touch list or destroyed object reaches the next one.
    TestWorld world;
    world.screens.Add("Touch", BuildTouchScreen);
    Engine& engine = *world.engine;
    ASSERT_TRUE(engine.LoadNow("Touch"));
    std::vector<std::string> sent;
    engine.SetMessageObserver([&sent](const SentMessage& m) { sent.push_back(Printed(m)); });
    multitouch& dispatcher = *engine.FindPath("/Camera")->Get<multitouch>();
    // One frame without touches goes by before the case begins; whatever it sends is cleared
    // below.
    engine.Step(1.0f / 60.0f);

    int number = 0;
    for (const Frame& frame : c.frames) {
      SCOPED_TRACE("frame " + std::to_string(++number));
      if (frame.before) frame.before(engine);
      // Cleared after `before` has run, so only messages sent during the step are compared.
      sent.clear();
      // Queued touches belong to the next step. A frame with none queues an empty list, and the
      // dispatcher then keeps its old list.
      engine.QueueTouches(frame.touches);
      engine.Step(1.0f / 60.0f);
      EXPECT_THAT(sent, ElementsAreArray(frame.messages));
      std::vector<std::string> touched;
      // The list holds plain pointers that are followed here, so an object destroyed before the
      // step must be gone from it by now. The last case checks this: only B is left.
      for (const Object* object : dispatcher.touchList) touched.push_back(object->Path());
      EXPECT_THAT(touched, ElementsAreArray(frame.touch_list));
    }
  }
}
