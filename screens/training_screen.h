#pragma once

#include <string_view>
#include <vector>

#include "screens/layout.h"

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
  Object* share = nullptr;       // the share button, last in the row
  Object* share_line = nullptr;  // where the picture went, under the row
};

// The result panel's Menu (to the chooser) and Restart (the same screen again) buttons, each
// also showing an interstitial when the screen's start drew one, it has loaded and the pacing
// lets one come; the share button beside them and its line under them. The panel's layout
// places them (screens/result_layout.h).
ResultButtons AddResultButtons(Object& panel, SceneUrlController& navigation,
                               std::string_view screen);

enum class TrainedSkill { kReaction, kSpeed, kAttention };

// Counts a completed training of the skill once, when the result panel first appears, in the
// statistics and for the interstitials' pacing; a training left early never counts. The panel
// must start hidden.
void CountCompletedTraining(Object& root, Object& panel, TrainedSkill skill,
                            InterstitialPacing& pacing);

// The countdown's seconds, large in the middle of the balls' room while the countdown runs;
// `countdown_label` carries the screen's countdown. Space does nothing while they show.
Object& AddCountdownNumber(Object& root, Object& countdown_label);

// --- What a training shows around its balls, laid out for the screen's shape (screens/layout.h).

// Where a training's balls may be during play, in the world, each ball's whole size included:
// the screen's words and buttons keep out of it in every shape.
struct Reach {
  Point2 low;   // the least x and y
  Point2 high;  // the greatest
};
// The reach of balls that stay where the screen put them.
Reach ReachOfBalls(const std::vector<Object*>& balls);
// The reach of balls whose centres keep between two corners (a field's LeftUp and RightDown).
Reach ReachBetween(Point2 corner, Point2 opposite, float radius);
Reach Joined(const Reach& a, const Reach& b);

// The rooms around a training's balls, on the screen: what its words are laid out in. A band
// keeps kTextMargin from the reach and from the safe area's edges.
struct TrainingRooms {
  ScreenRect reach;  // as the screen shows it
  // The band of the Menu's height at the top: from beside the Menu to the right edge, and as
  // far in from the right edge as the Menu takes on the left, so that a text centred in it
  // stands in the screen's middle.
  ScreenRect beside_menu;
  ScreenRect centred_by_menu;
  // Beside the Menu, from its top down to the reach.
  ScreenRect down_beside_menu;
  // Under the reach, the whole width, down to the bottom.
  ScreenRect below;
  // Right of the reach, under the Menu's band, down to the bottom, out to the safe area's edge:
  // a phone held sideways has room there.
  ScreenRect right;
};
TrainingRooms RoomsAround(const layout::Screen& screen, const Object& menu, const Reach& reach);

// The countdown's large number in the middle of the reach (no ball is seen while it counts),
// and its label, `label_width` wide, under it.
void AddCountdownAreas(std::vector<layout::Area>* areas, const TrainingRooms& rooms, Object& number,
                       Object& label);

// The object with the camera, carrying the multi-touch dispatcher: every finger on a ball
// sends that ball its touch messages.
Object& TouchCamera(Object& root);
