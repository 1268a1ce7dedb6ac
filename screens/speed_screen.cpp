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
  built.menu = training.menu;
  // Woken as the screen is created, before any ball shows the total.
  Holder(root, "Score").Add<SpeedPointsController>();

  // Where each stands, the layout says (KeepSpeedLaidOut).
  Object& points = Holder(root, "Points");
  built.points_caption = &Text(points, "Caption", {}, kBody, "", Align::kRight);
  built.points = &Text(points, "Value", {}, kBody, "", Align::kLeft);
  built.timer = &Text(root, "Timer", {}, kBody);
  SpeedLang& texts = Holder(root, "Texts").Add<SpeedLang>();
  Bind(texts, "to_menu_text", *training.menu);
  Bind(texts, "points_text", *built.points_caption);

  built.field = &Holder(root, "Field");
  built.hint = &Text(root, "Hint", {}, kBody, "", Align::kCentre, kMutedText);
  // Under the countdown's large number, in the middle of the field that it keeps hidden.
  Object& countdown_label = Live(Text(root, "Countdown", {}, kHeading));
  StartTextControllerSpeed& countdown = countdown_label.Add<StartTextControllerSpeed>();
  Bind(countdown, "start_text", countdown_label);
  built.countdown_label = &countdown_label;
  built.countdown_number = &AddCountdownNumber(root, countdown_label);
  Bind(countdown, "ball", *built.field);
  Bind(countdown, "results_panel", *built.timer);
  Bind(countdown, "points_exp", points);
  return built;
}

void KeepSpeedLaidOut(Object& root, const SpeedScreen& screen, const Reach& reach) {
  KeepLaidOut(root, [screen, hint = screen.hint, reach](const Screen& on) {
    const TrainingRooms rooms = RoomsAround(on, *screen.menu, reach);
    std::vector<Area> areas;
    AddCountdownAreas(&areas, rooms, *screen.countdown_number, *screen.countdown_label);
    // The points' caption and their total side by side, the total as wide as four digits.
    const Item points =
        Row({Words(*screen.points_caption), Words(*screen.points, TextRoom("0000", kBody))}, 0.1f);
    const Item timer = Words(*screen.timer, TextRoom("000", kBody));
    if (on.upright()) {
      areas.push_back({Row({points, Space().Grow(), timer}), rooms.beside_menu});
      areas.push_back({Words(*hint), rooms.below});
      return areas;
    }
    areas.push_back({points, rooms.centred_by_menu});
    areas.push_back({Item(timer).Standing(Stand::kEnd), rooms.beside_menu});
    // Sideways, a line at the bottom, the screen's width, in one place on every speed screen,
    // under its balls; beside them, where a bar below leaves too little room for the line.
    const Item line = Words(*hint, rooms.below.width());
    if (Fits(line, rooms.below)) {
      areas.push_back({line, rooms.below, Stand::kEnd});
    } else {
      areas.push_back({Words(*hint), rooms.right});
    }
    return areas;
  });
}

ResultsPanel BuildSpeedResultsPanel(Object& root, const SpeedScreen& screen,
                                    std::string_view name) {
  SpeedResultPanelLang& captions = Holder(root, "PanelTexts").Add<SpeedResultPanelLang>();
  return BuildResultsPanel(root, *screen.navigation, name, TrainedSkill::kSpeed, captions,
                           {"points_text", "record_text", "exp_received_text"});
}

// The training must declare all eight field names used here. BuildSpeed calls this once per ball,
// so several components there share the same labels and corner objects.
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
