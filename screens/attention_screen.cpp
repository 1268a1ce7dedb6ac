/*
 * Builds the parts that attention screens share and returns pointers to them. A caller adds its
 * own balls and training component, then passes the same struct to WireAttentionTraining, which
 * binds those parts to the training.
 */
#include "screens/attention_screen.h"

#include "reaction/countdown.h"
#include "screens/layout.h"
#include "screens/training_screen.h"
#include "texts/screen_texts.h"

using namespace layout;

AttentionScreen BuildAttentionScreen(Object& root, std::string_view screen, Component& texts) {
  AttentionScreen built;
  const TrainingScreen training = BeginTrainingScreen(root);
  Bind(texts, "to_menu_text", *training.menu);
  Bind(texts, "press_text", Text(root, "Instruction", {0.0f, 4.25f}, kBody));
  built.clock = &Text(root, "Clock", {7.4f, 4.25f}, kBody);

  built.camera = &TouchCamera(root);
  built.field = &Holder(root, "Field");
  // The two corners span a rectangle 11.6 wide and 7.0 high; as children of the field they belong
  // to its subtree.
  built.left_up = &Holder(*built.field, "LeftUp", {-5.8f, 3.4f});
  built.right_down = &Holder(*built.field, "RightDown", {5.8f, -3.6f});

  AttentionResultLang& captions = Holder(root, "PanelTexts").Add<AttentionResultLang>();
  // The order of these three names matters: WireAttentionTraining takes the values by index, time
  // first, then best time, then experience.
  built.results = BuildResultsPanel(root, *training.navigation, screen, TrainedSkill::kAttention,
                                    captions, {"time_text", "best_time_text", "exp_received_text"});

  Object& countdown_label = Live(Text(root, "Countdown", {0.0f, -4.4f}, kHeading));
  StartTextController& countdown = countdown_label.Add<StartTextController>();
  Bind(countdown, "start_text", countdown_label);
  AddCountdownNumber(root, countdown_label);
  // The countdown's "ball" is the whole field here, so the templates and copies inside it are
  // covered too.
  Bind(countdown, "ball", *built.field);
  // Despite the field's name, this is the clock, not the result panel built above.
  Bind(countdown, "results_panel", *built.clock);
  return built;
}

void WireAttentionTraining(Component& training, const AttentionScreen& screen) {
  Bind(training, "left_up_pos", *screen.left_up);
  Bind(training, "right_down_pos", *screen.right_down);
  Bind(training, "time_t", *screen.clock);
  Bind(training, "result_panel", *screen.results.panel);
  Bind(training, "res_time_text", *screen.results.values[0]);
  Bind(training, "best_time_text", *screen.results.values[1]);
  Bind(training, "exp_text", *screen.results.values[2]);
}

Object& BallTemplate(Object& parent, const char* name, float diameter, const Colour& colour) {
  Object& ball = Ball(parent, name, {0.0f, 0.0f}, diameter, colour);
  ball.Hide();
  return ball;
}
