#include "attention/attention_6.h"

#include "feedback/ball_colours.h"
#include "screens/attention_screen.h"
#include "screens/layout.h"
#include "screens/regime_screens.h"
#include "texts/screen_texts.h"

using namespace layout;

namespace {

void BuildAttention6(Object& root, const Regime& regime) {
  constexpr float kBallSide = 0.8f;
  Attention6Lang& texts = Holder(root, "Texts").Add<Attention6Lang>();
  const AttentionScreen screen = BuildAttentionScreen(root, regime.screen, texts, kBallSide);
  Object& camera = *screen.camera;
  ForAttention6BallCreate& training = camera.Add<ForAttention6BallCreate>();

  // The instruction asks for the white balls; the false ones are red. Every copy lies at depth
  // 0 under its template's parent, and of objects at the same depth the one later in the tree
  // is drawn, and pressed, in front. So the red balls live in a group of their own before the
  // white template: each white ball lies above every red one, and a press where they overlap
  // reaches the white one that the player sees.
  Object& false_balls = Holder(*screen.field, "FalseBalls");
  Object& false_ball = BallTemplate(false_balls, "FalseBall", kBallSide, kRed);
  Bind(false_ball.Add<OnFalseBallAttention>(), "camera", camera);
  Object& true_ball = BallTemplate(*screen.field, "TrueBall", kBallSide, kWhiteBall);
  true_ball.Add<OnTrueBallAttention>();

  Bind(training, "ball", false_ball);
  Bind(training, "ball2", true_ball);
  WireAttentionTraining(training, screen);
}

const RegimeScreenRegistration kRegistered{{kAttentionSkill,
                                            6,
                                            BuildAttention6,
                                            {{-0.25f, 0.2f, 0.1f, kRed},
                                             {0.22f, 0.25f, 0.1f, kRed},
                                             {0.25f, -0.2f, 0.1f, kRed},
                                             {-0.2f, -0.22f, 0.1f, kWhiteBall},
                                             {0.0f, 0.02f, 0.12f, kWhiteBall}}}};

}  // namespace
