/*
 * Builds the screens of regimes 1 to 5 with a single function and announces them through one
 * static registration object. BuildAttention looks up the ball diameter by regime number, has
 * BuildAttentionScreen lay out the common parts, then adds a hidden ball template and the training
 * component. The shared screen comes first, because the template needs its field and the wiring
 * needs its objects.
 */
#include <array>

#include "attention/attention_balls_create.h"
#include "feedback/ball_colours.h"
#include "screens/attention_screen.h"
#include "screens/layout.h"
#include "screens/regime_screens.h"
#include "texts/screen_texts.h"

using namespace layout;

namespace {

// The more balls a regime scatters, the smaller they are.
struct AttentionLook {
  int number;  // the regime's
  float diameter;
};

constexpr std::array<AttentionLook, 5> kLooks{{
    {1, 0.9f},
    {2, 0.75f},
    {3, 0.65f},
    {4, 0.85f},
    {5, 1.0f},
}};

// Regimes 1 to 5: one component serves them all, told apart by the regime.
void BuildAttention(Object& root, const Regime& regime) {
  // Starting at the first row keeps the pointer valid: a number that is not in the table gets
  // regime 1's diameter, 0.9.
  const AttentionLook* look = &kLooks[0];
  for (const AttentionLook& each : kLooks) {
    if (each.number == regime.number) look = &each;
  }
  AttentionLang& texts = Holder(root, "Texts").Add<AttentionLang>();
  // The layout and the template take the same diameter, so the words leave room for the balls
  // really shown. Regime 4 passes 0.85 to both.
  const AttentionScreen screen = BuildAttentionScreen(root, regime.screen, texts, look->diameter);
  Object& ball = BallTemplate(*screen.field, "Ball", look->diameter, kBlue);
  ball.Add<OnBallAttention>();

  AttentionBallsCreate& training = Holder(root, "Training").Add<AttentionBallsCreate>();
  Bind(training, "ball", ball);
  WireAttentionTraining(training, screen);
}

// Static storage makes the constructor run without a call from here. The unnamed namespace lets
// other screen files use the same name.
const RegimeScreenRegistration kRegistered{
    {kAttentionSkill,
     1,
     BuildAttention,
     {{-0.25f, 0.2f, 0.1f, kBlue},
      {0.15f, 0.28f, 0.1f, kBlue},
      {0.28f, -0.1f, 0.1f, kBlue},
      {-0.1f, -0.25f, 0.1f, kBlue}}},
    {kAttentionSkill,
     2,
     BuildAttention,
     {{-0.3f, 0.25f, 0.08f, kBlue},
      {0.0f, 0.3f, 0.08f, kBlue},
      {0.3f, 0.22f, 0.08f, kBlue},
      {-0.22f, -0.05f, 0.08f, kBlue},
      {0.12f, 0.02f, 0.08f, kBlue},
      {-0.05f, -0.3f, 0.08f, kBlue},
      {0.3f, -0.25f, 0.08f, kBlue}}},
    {kAttentionSkill,
     3,
     BuildAttention,
     {{-0.32f, 0.3f, 0.06f, kBlue},
      {-0.1f, 0.3f, 0.06f, kBlue},
      {0.12f, 0.3f, 0.06f, kBlue},
      {0.32f, 0.3f, 0.06f, kBlue},
      {-0.2f, 0.05f, 0.06f, kBlue},
      {0.02f, 0.05f, 0.06f, kBlue},
      {0.25f, 0.05f, 0.06f, kBlue},
      {-0.32f, -0.2f, 0.06f, kBlue},
      {-0.1f, -0.2f, 0.06f, kBlue},
      {0.12f, -0.2f, 0.06f, kBlue},
      {0.32f, -0.2f, 0.06f, kBlue},
      {0.0f, -0.38f, 0.06f, kBlue}}},
    {kAttentionSkill,
     4,
     BuildAttention,
     {{-0.25f, 0.22f, 0.1f, kBlue},
      {0.22f, 0.25f, 0.1f, kBlue},
      {0.0f, 0.0f, 0.1f, kBlue},
      {-0.22f, -0.25f, 0.1f, kBlue},
      {0.25f, -0.22f, 0.1f, kBlue}}},
    {kAttentionSkill,
     5,
     BuildAttention,
     {{-0.2f, 0.15f, 0.16f, kBlue}, {0.2f, -0.15f, 0.16f, kBlue}}},
};

}  // namespace
