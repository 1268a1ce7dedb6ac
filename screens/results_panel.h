#pragma once

#include <array>
#include <string_view>

#include "screens/training_screen.h"

class Component;
class Object;
class SceneUrlController;

// The result panel of the speed and attention screens: a title, three rows of a caption and
// a value (this training, the record, the experience received), the Menu and Restart
// buttons, and the count of completed trainings. It starts hidden.
struct ResultsPanel {
  Object* panel = nullptr;
  std::array<Object*, 3> values{};
};

// `captions` is the panel's text component: its fields "res_text", "menu_text",
// "restart_text" and the three row captions named in `rows` are wired here.
ResultsPanel BuildResultsPanel(Object& root, SceneUrlController& navigation,
                               std::string_view screen, TrainedSkill skill, Component& captions,
                               const std::array<std::string_view, 3>& rows);
