// An attempt too quick to be a reaction is marked "≈" after its time, never over the time or
// its number, and inside the field: on the list beside the ball, and in the strip of a ball
// that jumps anywhere.

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/field.h"
#include "engine/text_width.h"
#include "feedback/effect_views.h"
#include "tests/support/scripted_game.h"

namespace {

struct Case {
  const char* screen;
  const char* setup;  // the draws that bring the signal
  const char* ball;   // the ball pressed as soon as it is yellow
};

const Case kCases[] = {
    {"Reaction_1", "", "/Ball"},
    {"Reaction_3", "", "/Ball"},
    {"Reaction_4", "random int 0 12 5\n", "/Field/Ball6"},
};

// Where a label's text runs across, drawn at its label's height.
float TextRight(const Object& label) {
  const Label& text = *label.label();
  const float width = TextWidth(text.text) * DrawnHeight(text);
  return text.align == Align::kRight ? label.position().x : label.position().x + width;
}

TEST(AnticipationMark, StandsAfterItsTimeInsideTheField) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.screen);
    ScriptedGame game;
    ASSERT_TRUE(game.Run(std::string("load MainMenu\nframe\n") + c.setup + "load " + c.screen +
                         "\nframe 194\nuntil colour " + c.ball + " = yellow\npress " + c.ball +
                         "\nframe\nframe\nexpect effects has \"anticipation\"\n"))
        << game.Said();
    Engine& engine = game.engine();
    const Object* time = engine.FindPath("/Attempts/Time1");
    ASSERT_NE(time, nullptr);
    ASSERT_FALSE(time->label()->text.empty());
    const Object* number = engine.FindPath("/Attempts/Number1");
    int marks = 0;
    for (const EffectView& view :
         game.game().presentation().Views(engine.real_time(), engine.screen_loads(), {})) {
      if (view.shape != EffectView::Shape::kText || view.text != "\u2248") continue;
      ++marks;
      ASSERT_EQ(view.align, Align::kLeft);
      // On a field that is not turned, the word's lift to the right is the world's x.
      const float left = view.centre.x + view.lift.x;
      const float right = left + TextWidth(view.text) * view.text_height;
      EXPECT_GE(left, TextRight(*time)) << "over the time " << time->label()->text;
      if (number && number->shown()) {
        EXPECT_GT(left, number->position().x) << "over its number";
      }
      EXPECT_LE(right, kFieldHalfWidth) << "off the field";
      EXPECT_NEAR(view.centre.y, time->position().y, 1e-4f) << "on its attempt's line";
    }
    EXPECT_EQ(marks, 1);
  }
}

}  // namespace
