#include "screens/speed_screen.h"

#include "reaction/countdown.h"
#include "screens/layout.h"
#include "screens/training_screen.h"
#include "speed/speed_points_controller.h"
#include "texts/screen_texts.h"

using namespace layout;

SpeedScreen BuildSpeedScreen(Object& root) {
  SpeedScreen built;
  const TrainingScreen training = BeginTrainingScreen(root);
  built.navigation = training.navigation;
  // Woken as the screen is created, before any ball shows the total.
  Holder(root, "Score").Add<SpeedPointsController>();

  Object& points = Holder(root, "Points");
  Object& caption = Text(points, "Caption", {0.0f, 4.25f}, kBody, "", Align::kRight);
  built.points = &Text(points, "Value", {0.1f, 4.25f}, kBody, "", Align::kLeft);
  built.timer = &Text(root, "Timer", {7.4f, 4.25f}, kBody);
  SpeedLang& texts = Holder(root, "Texts").Add<SpeedLang>();
  Bind(texts, "to_menu_text", *training.menu);
  Bind(texts, "points_text", caption);

  built.field = &Holder(root, "Field");
  built.hint = &Text(root, "Hint", {0.0f, -4.5f}, kBody, "", Align::kCentre, kMutedText);
  // Under the countdown's large number, in the middle of the field that it keeps hidden.
  Object& countdown_label = Live(Text(root, "Countdown", {0.0f, -1.6f}, kHeading));
  StartTextControllerSpeed& countdown = countdown_label.Add<StartTextControllerSpeed>();
  Bind(countdown, "start_text", countdown_label);
  AddCountdownNumber(root, countdown_label);
  Bind(countdown, "ball", *built.field);
  Bind(countdown, "results_panel", *built.timer);
  Bind(countdown, "points_exp", points);
  return built;
}

ResultsPanel BuildSpeedResultsPanel(Object& root, const SpeedScreen& screen,
                                    std::string_view name) {
  SpeedResultPanelLang& captions = Holder(root, "PanelTexts").Add<SpeedResultPanelLang>();
  return BuildResultsPanel(root, *screen.navigation, name, TrainedSkill::kSpeed, captions,
                           {"points_text", "record_text", "exp_received_text"});
}

void WireSpeedTraining(Component& training, const SpeedScreen& screen, Object& left_up,
                       Object& right_down, const ResultsPanel& results) {
  Bind(training, "points_text", *screen.points);
  Bind(training, "timer_text", *screen.timer);
  Bind(training, "left_up_pos", left_up);
  Bind(training, "right_down_pos", right_down);
  Bind(training, "result_panel", *results.panel);
  Bind(training, "res_points_text", *results.values[0]);
  Bind(training, "best_points_text", *results.values[1]);
  Bind(training, "exp_text", *results.values[2]);
}
