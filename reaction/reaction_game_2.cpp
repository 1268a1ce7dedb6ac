/*
 * Plays a training on one ball whose next signal, yellow or blue, is drawn before its wait runs
 * down. Update counts the wait, then either times the yellow signal or lets the blue one run out.
 * Both Press and Update end a signal through BackToRed, where the sign of the time separates an
 * attempt to record from a blue signal that was rightly left alone.
 */
#include "reaction/reaction_game_2.h"

#include <array>

#include "engine/engine.h"
#include "engine/random.h"
#include "feedback/ball_colours.h"
#include "feedback/cue.h"
#include "numbers/numbers.h"
#include "progress/points.h"
#include "progress/saved_keys.h"
#include "reaction/countdown.h"
#include "texts/feedback_texts.h"

namespace {

constexpr std::array<PointsBand, 5> kPoints{
    {{1.0f, 1}, {0.4f, 2}, {0.25f, 8}, {0.17f, 16}, {0.08f, 32}}};

constexpr float kBlueSignal = 1.0f;

}  // namespace

void ReactionGame_2::Declare(Fields& fields) {
  DeclareCounter(fields);
  fields.Add("color_number", color_number).Add("time_before_yellow", time_before_yellow);
  DeclareRunningTimes(fields);
  fields.Add("back_to_red", back_to_red);
  DeclareAttemptLabels(fields);
  fields.Add("mistake_time", mistake_time).Add("reload_time", reload_time);
  panel.Declare(fields);
  fields.Op("BackToRed",
            [this](double needed_time) { BackToRed(static_cast<float>(needed_time)); });
}

std::int32_t ReactionGame_2::GetReactionPoints() const { return PointsOf(med_time, kPoints, 70); }

RecordKeys ReactionGame_2::Records() const { return {keys::kR2Best, keys::kR2BestAve}; }

// A little over half of the signals are blue: a draw above 0.5 rounds to 1, and 0.5 to 0.
std::int32_t ReactionGame_2::DrawSignal() const {
  return static_cast<std::int32_t>(RoundToWhole(random().Float(0.0f, 1.01f)));
}

void ReactionGame_2::Start() {
  BeginTraining();
  mistake_time = 2.0f;
  SetColour(&object(), kRed);
  time_before_yellow = random().Float(2.0f, 3.6f);
  color_number = DrawSignal();
  back_to_red = kBlueSignal;
}

void ReactionGame_2::Update() {
  if (FinishedOrWaiting(StartTextController::start_game)) return;
  if (time_before_yellow > 0.0f) {
    time_before_yellow -= FrameTime();
  } else if (color_number != 0) {
    SetColour(&object(), kBlue);
    back_to_red -= FrameTime();
    // reload_time starts at -1, and a negative time makes BackToRed restart the wait without
    // recording an attempt.
    if (back_to_red <= 0.0f) BackToRed(reload_time);
  } else {
    SetColour(&object(), kYellow);
    current_time += FrameTime();
  }
}

void ReactionGame_2::Press() {
  if (HasColour(&object(), kYellow)) {
    Tell(engine(), Cue::Kind::kHit, &object());
  } else {
    Tell(engine(), Cue::Kind::kPenalty, &object(), PenaltySecondsText(store(), mistake_time));
  }
  // The argument is worked out before BackToRed paints the ball red, so the colour still tells
  // what was pressed: yellow records current_time, red or blue records mistake_time, which Start
  // sets to 2 seconds.
  BackToRed(HasColour(&object(), kYellow) ? current_time : mistake_time);
  color_number = DrawSignal();
}

void ReactionGame_2::BackToRed(float needed_time) {
  if (needed_time < 0.0f) {
    // Only a blue signal that runs out restores its full length: after a wrong press during
    // one, the next blue signal lasts only what was left of it.
    back_to_red = kBlueSignal;
    // This branch draws the next signal itself because Update, which calls it when blue runs out,
    // does not. Press makes its own draw after the call.
    color_number = DrawSignal();
    time_before_yellow = random().Float(2.2f, 3.6f);
    SetColour(&object(), kRed);
    return;
  }
  SetColour(&object(), kRed);
  time_before_yellow = random().Float(2.2f, 3.6f);
  Record(needed_time);
}
