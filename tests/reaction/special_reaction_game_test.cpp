// Regime 4 on fields of other sizes than its screen's twelve balls: a small test screen of N
// balls with the training on an object of its own, its flag raised as the countdown would.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "feedback/ball_colours.h"
#include "progress/first_run.h"
#include "progress/saved_keys.h"
#include "reaction/countdown.h"
#include "reaction/reaction_game_4.h"
#include "storage/store.h"
#include "tests/support/class_wide_values.h"
#include "tests/support/test_world.h"

namespace {

// A power of two, which float holds exactly: ten such times add up to 10/64 and average back to
// 1/64 without rounding, so the results can be compared with EXPECT_EQ.
constexpr float kFrame = 1.0f / 64.0f;

Object& AddLabel(Engine& engine, Object& parent) {
  Object& label = engine.CreateObject("Label", parent);
  label.label() = Label{};
  return label;
}

// Ball names count from 1 but the training's vector counts from 0, so balls[0] is /Ball1; the test
// adds 1 to get from index to path.
void BuildField(Engine& engine, Object& root, int ball_count) {
  std::vector<Object*> balls;
  for (int i = 0; i < ball_count; ++i) {
    Object& ball = engine.CreateObject("Ball" + std::to_string(i + 1), root);
    ball.sprite() = Sprite{SpriteShape::kCircle, kRed};
    ball.collider() = Collider{};
    ball.Add<ReactionGame_4>();
    balls.push_back(&ball);
  }
  Object& panel = engine.CreateObject("ResultPanel", root);
  SpecialReactionGame& training = engine.CreateObject("Training", root).Add<SpecialReactionGame>();
  training.balls = balls;
  training.med_time_text = &AddLabel(engine, root);
  // The loop variable is a reference to the pointer, so each new label lands in times_text itself
  // and not in a copy.
  for (Object*& time : training.times_text) time = &AddLabel(engine, root);
  training.panel.result_panel = &panel;
  training.panel.result_your_point_text = &AddLabel(engine, panel);
}

// Gives zero-based indices into the training's own balls; an empty result means that no ball is
// yellow in this frame.
std::vector<int> YellowBalls(const Engine& engine) {
  std::vector<int> yellow;
  const SpecialReactionGame* training = engine.FindPath("/Training")->Get<SpecialReactionGame>();
  for (std::size_t i = 0; i < training->balls.size(); ++i) {
    if (HasColour(training->balls[i], kYellow)) yellow.push_back(static_cast<int>(i));
  }
  return yellow;
}

}  // namespace

TEST(SpecialReactionGame, EveryAttemptUsesABallOfTheFieldAndTheTrainingAwardsOnce) {
  const KeepClassWideValues kept;
  struct Case {
    int balls;
    std::set<int> allowed;  // the balls that may turn yellow
  };
  for (const Case& c : {Case{1, {0}}, Case{3, {0, 1, 2}}}) {
    SCOPED_TRACE(testing::Message() << c.balls << " balls");
    TestWorld world;
    WriteFirstRunDefaults(world.store);
    world.screens.Add("Field",
                      [&](Engine& engine, Object& root) { BuildField(engine, root, c.balls); });
    // BuildField creates no countdown, so the test raises this class-wide flag itself, before the
    // screen loads.
    StartTextController::start_game = true;
    Engine& engine = *world.engine;
    ASSERT_TRUE(engine.LoadNow("Field"));

    // Each ball is pressed in the frame after it turns yellow: every time is that one frame.
    int frames = 0;
    // The frame limit, 10000/64 or about 156 seconds of game time, turns a training that stalls
    // into a failed assertion on the counter below instead of an endless loop.
    while (ReactionGame_4::counter < SpecialReactionGame::kAttempts && frames++ < 10000) {
      engine.Step(kFrame);
      const std::vector<int> yellow = YellowBalls(engine);
      if (yellow.empty()) continue;
      ASSERT_EQ(yellow.size(), 1u);
      EXPECT_TRUE(c.allowed.count(yellow.front())) << "ball " << yellow.front();
      // The press is only queued here and waits for the next Step, which makes the measured time
      // one kFrame.
      engine.QueuePress(*engine.FindPath("/Ball" + std::to_string(yellow.front() + 1)));
    }
    ASSERT_EQ(ReactionGame_4::counter, SpecialReactionGame::kAttempts);
    // Runs 30/64, about half a second, past the last attempt, so that points awarded again in a
    // later frame would show in the stored total.
    for (int i = 0; i < 30; ++i) engine.Step(kFrame);

    const SpecialReactionGame* training = engine.FindPath("/Training")->Get<SpecialReactionGame>();
    EXPECT_EQ(training->times, std::vector<float>(10, kFrame));
    // An average of 1/64 s gives 50 points, awarded once.
    EXPECT_EQ(world.store.GetInt(keys::kReactExp), 50);
    EXPECT_EQ(engine.FindPath("/ResultPanel/Label")->label()->text, "50");
    EXPECT_EQ(world.store.GetFloat(keys::kR4BestAve), kFrame);
    EXPECT_EQ(world.store.GetFloat(keys::kR4Best), kFrame);
    for (int i = 0; i < c.balls; ++i) {
      EXPECT_FALSE(engine.FindPath("/Ball" + std::to_string(i + 1))->shown());
    }
  }
}
