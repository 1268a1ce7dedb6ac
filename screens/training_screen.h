#pragma once

#include <string_view>

class InterstitialPacing;
class ResultSharer;
class Object;
class SceneUrlController;

// The parts that every training screen shares.
struct TrainingScreen {
  SceneUrlController* navigation = nullptr;
  Object* menu = nullptr;  // the way back to the chooser during play
};

// The backdrop, the navigation with its overlays, and the Menu button back to the chooser.
TrainingScreen BeginTrainingScreen(Object& root);

struct ResultButtons {
  Object* menu = nullptr;
  Object* restart = nullptr;
  InterstitialPacing* pacing = nullptr;  // when the buttons may show an interstitial
  ResultSharer* sharer = nullptr;
};

// The result panel's Menu (to the chooser) and Restart (the same screen again) buttons, each
// also showing an interstitial when the screen's start drew one, it has loaded and the pacing
// lets one come; the share button beside them and its line under them. They take the panel's
// lowest 1.9 units.
ResultButtons AddResultButtons(Object& panel, SceneUrlController& navigation,
                               std::string_view screen);

enum class TrainedSkill { kReaction, kSpeed, kAttention };

// Counts a completed training of the skill once, when the result panel first appears, in the
// statistics and for the interstitials' pacing; a training left early never counts. The panel
// must start hidden.
void CountCompletedTraining(Object& root, Object& panel, TrainedSkill skill,
                            InterstitialPacing& pacing);

// The countdown's seconds, large in the middle of the field while the countdown runs;
// `countdown_label` carries the screen's countdown. Space does nothing while they show.
void AddCountdownNumber(Object& root, Object& countdown_label);

// The object with the camera, carrying the multi-touch dispatcher: every finger on a ball
// sends that ball its touch messages.
Object& TouchCamera(Object& root);
