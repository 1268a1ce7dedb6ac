#pragma once

#include <string_view>

#include "screens/results_panel.h"
#include "screens/training_screen.h"

class Component;
class Object;
class SceneUrlController;

// What every speed screen has: the way back, the points caption and total, the time left,
// the speed countdown, and the points total that every load of the screen resets.
struct SpeedScreen {
  SceneUrlController* navigation = nullptr;
  Object* menu = nullptr;
  Object* field = nullptr;           // hidden during the countdown; the balls stand inside
  Object* points_caption = nullptr;  // what the total counts
  Object* points = nullptr;          // the label of the points total
  Object* timer = nullptr;           // the label of the time left
  Object* hint = nullptr;  // what to press, under the balls, in one place on every speed screen
  Object* countdown_label = nullptr;
  Object* countdown_number = nullptr;
};

SpeedScreen BuildSpeedScreen(Object& root);

// A speed screen's result panel: this training's points, the record, the experience received.
ResultsPanel BuildSpeedResultsPanel(Object& root, const SpeedScreen& screen, std::string_view name);

// Keeps the screen's words laid out around the balls' reach (screens/layout.h): the points and
// the time left at the top, the points between the corners in landscape and beside the Menu
// upright, the time left at the right; the hint (what to press) below the reach; the countdown
// in the middle of the reach.
void KeepSpeedLaidOut(Object& root, const SpeedScreen& screen, const Reach& reach);

// Wires what a speed training component shows by the names that each declares: the points
// total, the time left, the rectangle of its balls' places and the result panel's rows.
void WireSpeedTraining(Component& training, const SpeedScreen& screen, Object& left_up,
                       Object& right_down, const ResultsPanel& results);
