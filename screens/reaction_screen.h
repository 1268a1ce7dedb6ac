#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "reaction/countdown.h"
#include "screens/training_screen.h"

class SceneUrlController;

// What every reaction training screen has: the hint and the way back, the countdown's label,
// the ten attempt labels and the average, and the reaction result panel with its captions,
// its Menu and Restart buttons, and the count of completed trainings.
struct ReactionScreen {
  SceneUrlController* navigation = nullptr;
  Object* menu = nullptr;
  Object* countdown_label = nullptr;
  Object* countdown_number = nullptr;
  Object* hint = nullptr;
  Object* attempts = nullptr;  // the group of the attempt labels and the average
  std::vector<Object*> numbers;
  std::vector<Object*> times;
  Object* average = nullptr;
  Object* panel = nullptr;
  std::vector<Object*> panel_values;  // average, best, experience, best average, best ever
  Object* panel_menu = nullptr;
  Object* panel_restart = nullptr;
  Object* anticipation_note = nullptr;  // what the attempts' "≈" means, on the panel
  bool jumping_ball = false;            // MakeRoomForAJumpingBall made room for it
};

enum class ReactionHint { kByScreen, kOneOfSeveral };

ReactionScreen BuildReactionScreen(Object& root, std::string_view screen, ReactionHint hint);

// For a ball that may jump anywhere on the field: the attempt list and the running average
// under it stand beside the ball's reach, the times alone, and the hint shows only until the
// training starts.
void MakeRoomForAJumpingBall(Object& root, ReactionScreen& screen);

// Keeps the screen's words laid out around the balls' reach (screens/layout.h): in landscape
// the hint at the top between the corners, the attempts beside the reach at the right, the
// running average below it; upright, the hint beside the Menu, the attempts in a grid below the
// reach with the average beside them (under them for a jumping ball). The countdown stands in
// the middle of the reach.
void KeepReactionLaidOut(Object& root, const ReactionScreen& screen, const Reach& reach);

// Wires a reaction regime's labels and result panel (the fields every regime declares by
// the same names).
void WireReactionTraining(Component& regime, const ReactionScreen& screen);

// Wires a countdown's label, and the attempts that it shows with the field when it ends.
void WireCountdown(Component& countdown, const ReactionScreen& screen);

// The ball of a single-ball screen, red, in the middle of the field.
Object& ReactionBall(Object& root, float diameter);

// Wires a regime on its ball and the countdown whose `ball` that is.
void WireSingleBall(Component& regime, Component& countdown, const ReactionScreen& screen,
                    Object& ball);

// A single-ball screen: the regime sits on the ball, and the ball is the countdown's `ball`;
// Space presses the ball, for a player at a keyboard. Its words are laid out around the ball,
// or, for a ball whose centre jumps about `jumps` (a rectangle of the world), around that range
// and the ball's size, beside which they make room.
template <class Regime, class Countdown = StartTextController>
struct SingleBallReaction {
  ReactionScreen screen;
  Object* ball = nullptr;
  Regime* regime = nullptr;
  Countdown* countdown = nullptr;
};

template <class Regime, class Countdown = StartTextController>
SingleBallReaction<Regime, Countdown> BuildSingleBallReaction(
    Object& root, std::string_view name, float diameter,
    std::optional<Reach> jumps = std::nullopt) {
  SingleBallReaction<Regime, Countdown> built;
  built.screen = BuildReactionScreen(root, name, ReactionHint::kByScreen);
  built.ball = &ReactionBall(root, diameter);
  built.regime = &built.ball->template Add<Regime>();
  // Made last, so that the ball wakes with the screen before the countdown hides it.
  built.countdown = &built.screen.countdown_label->template Add<Countdown>();
  WireSingleBall(*built.regime, *built.countdown, built.screen, *built.ball);
  root.engine().BindKeyPress(kKeySpace, *built.ball);
  Reach reach = ReachOfBalls({built.ball});
  if (jumps) {
    MakeRoomForAJumpingBall(root, built.screen);
    reach = Joined(reach, ReachBetween(jumps->low, jumps->high, diameter * 0.5f));
  }
  KeepReactionLaidOut(root, built.screen, reach);
  return built;
}
