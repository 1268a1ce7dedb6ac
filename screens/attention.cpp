/*
 * Builds any of the screens Attention_1 to Attention_5: the table gives the ball's size,
 * BuildAttentionScreen the common parts, and the training is then bound to both.
 */
#include <array>

#include "attention/attention_balls_create.h"
#include "feedback/ball_colours.h"
#include "screens/attention_screen.h"
#include "screens/builders.h"
#include "screens/layout.h"
#include "texts/screen_texts.h"

using namespace layout;

namespace {

// The more balls a screen scatters, the smaller they are.
struct AttentionLook {
  std::string_view screen;
  float diameter;
};

constexpr std::array<AttentionLook, 5> kLooks{{
    {"Attention_1", 0.9f},
    {"Attention_2", 0.75f},
    {"Attention_3", 0.65f},
    {"Attention_4", 0.85f},
    {"Attention_5", 1.0f},
}};

}  // namespace

void BuildAttention(Object& root, std::string_view name) {
  // A name that is not in the table gets the first row's diameter, 0.9, though the screen is still
  // built under the name given.
  const AttentionLook* look = &kLooks[0];
  for (const AttentionLook& each : kLooks) {
    if (each.screen == name) look = &each;
  }
  AttentionLang& texts = Holder(root, "Texts").Add<AttentionLang>();
  const AttentionScreen screen = BuildAttentionScreen(root, name, texts);
  // The template needs the field, so it can only be made after the common screen.
  Object& ball = BallTemplate(*screen.field, "Ball", look->diameter, kBlue);
  ball.Add<OnBallAttention>();

  AttentionBallsCreate& training = Holder(root, "Training").Add<AttentionBallsCreate>();
  Bind(training, "ball", ball);
  WireAttentionTraining(training, screen);
}
