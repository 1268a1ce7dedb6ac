// On "Attention_6" the white balls lie in front of the red ones, all at depth 0: what a
// player sees on top is what a press there reaches. Every white copy is drawn after every red
// one, and where a white and a red ball cover the same point, the press goes to the white.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "attention/attention_6.h"
#include "engine/engine.h"
#include "sim/session.h"

namespace {

TEST(Attention6Front, WhiteBallsAreDrawnAndPressedInFrontOfRedOnes) {
  std::ostringstream messages;
  Session session({}, messages);
  Engine& engine = session.game().engine();
  ASSERT_TRUE(engine.LoadNow("Attention_6"));
  // Past the three-second countdown, into the frame that places the balls.
  for (int i = 0; i < 200; ++i) engine.Step(1.0f / 60.0f);

  const std::vector<const Object*> order = engine.DrawOrder();
  std::vector<std::size_t> white;
  std::vector<std::size_t> red;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Object& object = *order[i];
    if (!object.shown()) continue;
    if (object.Get<OnTrueBallAttention>()) white.push_back(i);
    if (object.Get<OnFalseBallAttention>()) red.push_back(i);
    if (object.Get<OnTrueBallAttention>() || object.Get<OnFalseBallAttention>()) {
      EXPECT_EQ(object.position().z, 0.0f) << object.Path();
    }
  }
  ASSERT_EQ(white.size(), 12u);
  ASSERT_EQ(red.size(), 30u);
  EXPECT_LT(*std::max_element(red.begin(), red.end()),
            *std::min_element(white.begin(), white.end()));

  // A white and a red ball on the same place: the press reaches the white one.
  Object& first_white = const_cast<Object&>(*order[white.front()]);
  Object& last_red = const_cast<Object&>(*order[red.back()]);
  first_white.SetPosition({1.0f, 1.0f, 0.0f});
  last_red.SetPosition({1.0f, 1.0f, 0.0f});
  const Object* pressed = engine.HitTest(1.0f, 1.0f);
  ASSERT_NE(pressed, nullptr);
  EXPECT_NE(pressed->Get<OnTrueBallAttention>(), nullptr) << pressed->Path();
}

}  // namespace
