#include "draw/live_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/test_world.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A screen of attempts, as a reaction training shows them: "1." and its time on a row, and a
// countdown alone on its own.
class LiveLinesTest : public ::testing::Test {
 protected:
  LiveLinesTest() {
    world_.screens.Add("S", [](Engine& e, Object& root) {
      Object& attempts = e.CreateObject("Attempts", root);
      for (int i = 0; i < 2; ++i) {
        const float y = 1.0f - static_cast<float>(i);
        const std::string number = std::to_string(i + 1);
        Label(e, attempts, "Number" + number, {-1.0f, y}, number + ".", false);
        Label(e, attempts, "Time" + number, {1.0f, y}, "", true);
      }
      Label(e, root, "Countdown", {0.0f, -3.0f}, "", true);
      // Not live: its changes are not read out.
      Label(e, root, "Clock", {0.0f, 3.0f}, "0", false);
    });
    world_.engine->LoadNow("S");
  }

  static void Label(Engine& e, Object& parent, const std::string& name, Point2 at, std::string text,
                    bool live) {
    Object& label = e.CreateObject(name, parent);
    label.SetPosition({at.x, at.y, 0.0f});
    label.label() = ::Label{std::move(text), 0.4f};
    label.label()->live = live;
  }
  Object& At(const char* path) { return *world_.engine->FindPath(path); }

  TestWorld world_;
  LiveLines lines_;
};

TEST_F(LiveLinesTest, ALiveLabelIsReadWithItsRowWhenItAppearsOrChanges) {
  EXPECT_THAT(lines_.Take(*world_.engine), IsEmpty());  // live labels, but empty
  SetText(&At("/Countdown"), "Starts in 3");
  SetText(&At("/Clock"), "1");
  EXPECT_THAT(lines_.Take(*world_.engine), ElementsAre("Starts in 3"));
  EXPECT_THAT(lines_.Take(*world_.engine), IsEmpty());  // once
  SetText(&At("/Countdown"), "Starts in 2");
  SetText(&At("/Attempts/Time1"), "0.3512");
  // In drawing order; the time with its number, on the left of it.
  EXPECT_THAT(lines_.Take(*world_.engine), ElementsAre("1. 0.3512", "Starts in 2"));

  // Hidden and shown again, the row is read again; two live labels of a row make one line.
  At("/Attempts").Hide();
  EXPECT_THAT(lines_.Take(*world_.engine), IsEmpty());
  At("/Attempts").Show();
  EXPECT_THAT(lines_.Take(*world_.engine), ElementsAre("1. 0.3512"));
  Object& number = At("/Attempts/Number1");
  number.label()->live = true;
  SetText(&number, "One");
  SetText(&At("/Attempts/Time1"), "0.2");
  EXPECT_THAT(lines_.Take(*world_.engine), ElementsAre("One 0.2"));

  // The same screen loaded again is read afresh.
  world_.engine->LoadNow("S");
  SetText(&At("/Countdown"), "Starts in 2");
  EXPECT_THAT(lines_.Take(*world_.engine), ElementsAre("Starts in 2"));
}

}  // namespace
