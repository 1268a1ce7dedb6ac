// Reaction_4 tells the player why a press on a red ball counted for nothing, in words drawn
// by the press: too early while every ball waits, not this one while another ball is yellow.
// The words are presentation only: the training runs on as it does without the press.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "feedback/effect_views.h"
#include "sim/session.h"
#include "tests/support/class_wide_values.h"

namespace {

struct Case {
  const char* language;
  const char* ready;  // the script lines that bring the training to the press
  const char* word;
};

// Ball 6 turns yellow (index 5); the press lands on ball 1, at (-4.5, 2.4), 1.8 across.
constexpr const char* kWaiting = "frame 194\nwait 0.5";
constexpr const char* kYellow = "frame 194\nuntil colour /Field/Ball6 = yellow";

const Case kCases[] = {
    {"ru", kWaiting, "Рано!"},
    {"en", kWaiting, "Too early!"},
    {"ru", kYellow, "Не тот"},
    {"en", kYellow, "Not this one"},
};

// What the training holds a second after the moment, printed by the runner.
constexpr const char* kTrainingState =
    "frame 60\n"
    "print value SpecialReactionGame.time_before_yellow\n"
    "print value SpecialReactionGame.current_time\n"
    "print value SpecialReactionGame.rand\n"
    "print value ReactionGame_4.counter\n"
    "print colour /Field/Ball1\n"
    "print colour /Field/Ball6\n";

struct Played {
  std::string word;
  Point2 at;
  float height = 0.0f;
  std::string state;
};

Played Play(const Case& c, bool press) {
  KeepClassWideValues kept;
  std::ostringstream messages;
  Session session({}, messages);
  std::ostringstream out;
  std::ostringstream errors;
  Script script(session.World(), out, errors);
  std::istringstream ready(std::string("load MainMenu\nframe\nstore set Lang string \"") +
                           c.language + "\"\nrandom int 0 12 5\nload Reaction_4\n" + c.ready +
                           (press ? "\npress /Field/Ball1" : "") + "\nframe\n");
  EXPECT_EQ(script.Run(ready), 0) << errors.str();
  Played played;
  Engine& engine = session.game().engine();
  for (const EffectView& view :
       session.game().presentation().Views(engine.real_time(), engine.screen_loads(), {})) {
    if (view.shape != EffectView::Shape::kText) continue;
    played.word = view.text;
    // Where it stands on the field's own screen: lifted from its ball's centre.
    played.at = {view.centre.x + view.lift.x, view.centre.y + view.lift.y};
    played.height = view.text_height;
  }
  out.str("");
  std::istringstream state(kTrainingState);
  EXPECT_EQ(script.Run(state), 0) << errors.str();
  played.state = out.str();
  return played;
}

TEST(Reaction4Words, ARedBallSaysWhyItCountedForNothing) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.word);
    const Played pressed = Play(c, true);
    EXPECT_EQ(pressed.word, c.word);
    // Above the pressed ball, clear of its disc, in its column.
    EXPECT_FLOAT_EQ(pressed.at.x, -4.5f);
    EXPECT_GT(pressed.at.y - pressed.height * 0.5f, 2.4f + 0.9f);
    EXPECT_EQ(pressed.state, Play(c, false).state);
  }
}

}  // namespace
