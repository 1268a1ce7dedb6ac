/*
 * Assembles what the attention screens share and offers the two helpers that finish them. A
 * builder calls BuildAttentionScreen first, since the returned pointers feed the rest: the field
 * is where BallTemplate puts its balls, and WireAttentionTraining hands the other objects to the
 * training. The layout is a callback that outlives the build and works out the text areas from the
 * screen it is given.
 */
#include "screens/attention_screen.h"

#include <vector>

#include "reaction/countdown.h"
#include "screens/layout.h"
#include "screens/training_screen.h"
#include "texts/screen_texts.h"

using namespace layout;

AttentionScreen BuildAttentionScreen(Object& root, std::string_view screen, Component& texts,
                                     float ball_side) {
  AttentionScreen built;
  const TrainingScreen training = BeginTrainingScreen(root);
  Bind(texts, "to_menu_text", *training.menu);
  // Where each word stands, the layout below says.
  Object& instruction = Text(root, "Instruction", {}, kBody);
  Bind(texts, "press_text", instruction);
  built.clock = &Text(root, "Clock", {}, kBody);

  built.camera = &TouchCamera(root);
  built.field = &Holder(root, "Field");
  built.left_up = &Holder(*built.field, "LeftUp", {-5.8f, 3.4f});
  built.right_down = &Holder(*built.field, "RightDown", {5.8f, -3.6f});

  AttentionResultLang& captions = Holder(root, "PanelTexts").Add<AttentionResultLang>();
  built.results = BuildResultsPanel(root, *training.navigation, screen, TrainedSkill::kAttention,
                                    captions, {"time_text", "best_time_text", "exp_received_text"});

  Object& countdown_label = Live(Text(root, "Countdown", {}, kHeading));
  StartTextController& countdown = countdown_label.Add<StartTextController>();
  Bind(countdown, "start_text", countdown_label);
  Object& number = AddCountdownNumber(root, countdown_label);
  // The component's field names do not describe what they get here: "ball" receives the whole
  // field and "results_panel" the clock.
  Bind(countdown, "ball", *built.field);
  Bind(countdown, "results_panel", *built.clock);

  const Vec3 corner = built.left_up->position();
  const Vec3 opposite = built.right_down->position();
  // A ball centred on the rectangle's edge sticks out by its radius, so half the side goes in as
  // well: 0.45 for a side of 0.9.
  const Reach reach =
      ReachBetween({corner.x, corner.y}, {opposite.x, opposite.y}, ball_side * 0.5f);
  // The menu and clock pointers are copied because `built` and `training` are locals. The captured
  // references name scene objects, not locals, so they stay usable after the return.
  KeepLaidOut(root, [menu = training.menu, clock = built.clock, &instruction, &number,
                     &countdown_label, reach](const Screen& on) {
    const TrainingRooms rooms = RoomsAround(on, *menu, reach);
    std::vector<Area> areas;
    AddCountdownAreas(&areas, rooms, number, countdown_label);
    // Room is measured for a sample text, so the area does not depend on the digits showing.
    areas.push_back(
        {Words(*clock, TextRoom("000.0", kBody)).Standing(Stand::kEnd), rooms.beside_menu});
    // Upright below the reach; sideways between the top corners, or beside the reach where it
    // is too long for the top.
    const Item press = Words(instruction);
    areas.push_back(
        {press, on.upright() ? rooms.below : RoomFor(press, {rooms.centred_by_menu, rooms.right})});
    return areas;
  });
  return built;
}

// Needs a screen filled by BuildAttentionScreen, as every pointer is dereferenced unchecked. The
// ball fields are left to the caller.
void WireAttentionTraining(Component& training, const AttentionScreen& screen) {
  Bind(training, "left_up_pos", *screen.left_up);
  Bind(training, "right_down_pos", *screen.right_down);
  Bind(training, "time_t", *screen.clock);
  Bind(training, "result_panel", *screen.results.panel);
  // These indexes follow the order of the caption names given to BuildResultsPanel: time, best
  // time, experience. Change both together.
  Bind(training, "res_time_text", *screen.results.values[0]);
  Bind(training, "best_time_text", *screen.results.values[1]);
  Bind(training, "exp_text", *screen.results.values[2]);
}

Object& BallTemplate(Object& parent, const char* name, float diameter, const Colour& colour) {
  Object& ball = Ball(parent, name, {0.0f, 0.0f}, diameter, colour);
  ball.Hide();
  return ball;
}
