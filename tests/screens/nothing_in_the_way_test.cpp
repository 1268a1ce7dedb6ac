// No ball of any training, anywhere in the range where the rules may place it, overlaps a
// label, a button or the attempt list that the screen shows during play, and every reaction
// screen shows its running average then. A ball's range is the rectangle of its centres grown
// by its radius; a label's rectangle is its text's extent in the lines it is drawn in (each
// character taken wide, so that the test errs on the side of a clash).

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "sim/session.h"
#include "tests/support/ball_reach.h"
#include "tests/support/object_tree.h"
#include "tests/support/pseudo_language.h"

namespace {

using namespace ball_reach;

struct Furniture {
  std::string path;
  Rect box;
};

// What the screen shows during play, once the countdown is over. The attempt list's times
// are empty until the attempts come, and the running average is its bare prefix: they are
// measured at their longest ("0.2833").
std::vector<Furniture> ShownFurniture(const Engine& engine) {
  std::vector<const Object*> objects;
  CollectObjects(engine.root(), &objects);
  std::vector<Furniture> furniture;
  for (const Object* object : objects) {
    if (!object->shown() || InsideBall(*object)) continue;
    if (object->button()) {
      furniture.push_back({object->Path(), Box(*object)});
    } else if (object->label()) {
      std::string text = object->label()->text;
      const bool attempt = object->Path().starts_with("/Attempts/Time");
      if (text.empty() && attempt) text = "0.2833";
      if (object->Path() == "/Attempts/Average") text += "0.2833";
      if (!text.empty()) furniture.push_back({object->Path(), TextBox(*object, text)});
    }
  }
  return furniture;
}

TEST(NothingInTheWay, NoBallRangeOverlapsWhatTheScreenShowsDuringPlay) {
  for (const char* language : kTestLanguages) {
    for (const Case& each : kCases) {
      SCOPED_TRACE(std::string(each.screen) + " " + language);
      std::ostringstream messages;
      Session session({}, messages);
      Engine& engine = session.game().engine();
      const TestLanguage shown(engine.store(), language);
      ASSERT_TRUE(engine.LoadNow(each.screen));
      // Past the three-second countdown.
      for (int i = 0; i < 200; ++i) engine.Step(1.0f / 60.0f);

      std::vector<const Object*> objects;
      CollectObjects(engine.root(), &objects);
      const std::vector<Furniture> furniture = ShownFurniture(engine);
      ASSERT_FALSE(furniture.empty());
      // A reaction screen keeps its running average in sight.
      if (std::string_view(each.screen).starts_with("Reaction_")) {
        const Object* average = engine.FindPath("/Attempts/Average");
        ASSERT_NE(average, nullptr);
        EXPECT_TRUE(average->shown());
      }
      int balls = 0;
      for (const Object* ball : objects) {
        // Templates and hidden balls count too: their copies and later appearances are placed
        // by the same rules.
        if (!IsBall(*ball) || ball->Path().starts_with("/ResultPanel")) continue;
        // A ball at rest below the view appears only inside its range.
        if (each.range == Range::kOwnPlace && ball->position().y < -6.0f) continue;
        ++balls;
        const Rect range = Centres(engine, *ball, each.range).Grown(ball->size().x * 0.5f);
        for (const Furniture& piece : furniture) {
          EXPECT_FALSE(range.Overlaps(piece.box))
              << ball->Path() << " " << Describe(range) << " overlaps " << piece.path << " "
              << Describe(piece.box);
        }
      }
      EXPECT_GT(balls, 0);
    }
  }
}

}  // namespace
