#pragma once

#include <string_view>

#include "engine/colour.h"
#include "screens/results_panel.h"

class Component;
class Object;

// What every attention screen has: the instruction and the way back, the clock, the
// countdown, the field with its placement rectangle, the camera with the multi-touch
// dispatcher, and the attention result panel.
struct AttentionScreen {
  Object* field = nullptr;  // hidden during the countdown; the templates and copies live here
  Object* left_up = nullptr;
  Object* right_down = nullptr;
  Object* clock = nullptr;
  Object* camera = nullptr;  // carries the multi-touch dispatcher
  ResultsPanel results;
};

// `texts` is the screen's text component, with the fields "to_menu_text" and "press_text".
// Its words are laid out around the placement rectangle and the balls' size (`ball_side`, the
// largest ball's), screens/layout.h: the clock at the top right, the instruction between the
// top corners in landscape and below the balls upright, the countdown in the middle.
AttentionScreen BuildAttentionScreen(Object& root, std::string_view screen, Component& texts,
                                     float ball_side);

// Wires the fields that both attention trainings declare by the same names.
void WireAttentionTraining(Component& training, const AttentionScreen& screen);

// A ball template in the field, or in a group of the field (`parent`): hidden, so that it
// never takes part in a training itself. Its copies are made beside it.
Object& BallTemplate(Object& parent, const char* name, float diameter, const Colour& colour);
