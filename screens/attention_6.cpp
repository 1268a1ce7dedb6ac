#include "attention/attention_6.h"

#include "reaction/ball_colours.h"
#include "screens/attention_screen.h"
#include "screens/builders.h"
#include "screens/layout.h"
#include "texts/screen_texts.h"

using namespace layout;

namespace {

constexpr Colour kWhite{255.0f, 255.0f, 255.0f, 1.0f};

}  // namespace

void BuildAttention6(Object& root) {
  Attention6Lang& texts = Holder(root, "Texts").Add<Attention6Lang>();
  const AttentionScreen screen = BuildAttentionScreen(root, "Attention_6", texts);
  Object& camera = *screen.camera;
  ForAttention6BallCreate& training = camera.Add<ForAttention6BallCreate>();

  // The instruction asks for the white balls; the false ones are red.
  Object& true_ball = BallTemplate(screen, "TrueBall", 0.8f, kWhite);
  // The balls to press are drawn, and pressed, above the ones to leave alone.
  const Vec3 at = true_ball.position();
  true_ball.SetPosition({at.x, at.y, at.z - 0.01f});
  true_ball.Add<OnTrueBallAttention>();
  Object& false_ball = BallTemplate(screen, "FalseBall", 0.8f, kRed);
  Bind(false_ball.Add<OnFalseBallAttention>(), "camera", camera);

  Bind(training, "ball", false_ball);
  Bind(training, "ball2", true_ball);
  WireAttentionTraining(training, screen);
}
