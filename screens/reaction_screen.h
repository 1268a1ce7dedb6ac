#pragma once

#include <string_view>
#include <vector>

class Component;
class Object;
class SceneUrlController;

// What every reaction training screen has: the hint and the way back, the countdown's label,
// the ten attempt labels and the average, and the reaction result panel with its captions,
// its Menu and Restart buttons, and the count of completed trainings.
struct ReactionScreen {
  SceneUrlController* navigation = nullptr;
  Object* countdown_label = nullptr;
  Object* attempts = nullptr;  // the group of the attempt labels and the average
  std::vector<Object*> times;
  Object* average = nullptr;
  Object* panel = nullptr;
  std::vector<Object*> panel_values;  // average, best, experience, best average, best ever
  Object* panel_menu = nullptr;
  Object* panel_restart = nullptr;
};

enum class ReactionHint { kByScreen, kOneOfSeveral };

ReactionScreen BuildReactionScreen(Object& root, std::string_view screen, ReactionHint hint);

// Wires a reaction regime's labels and result panel (the fields every regime declares by
// the same names).
void WireReactionTraining(Component& regime, const ReactionScreen& screen);
