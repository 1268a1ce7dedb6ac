/*
 * Plays a training in which an attempt is complete once enough yellow balls have been pressed.
 * ReactionGame_5 runs the waits, the timing and the recording, while ReactionGame_5Controller
 * turns presses on its ball into two static values, num_of_pressed and mistake_press, which the
 * next timed update uses up. The colour of a ball holds its state: red is waiting, yellow is to be
 * pressed, blue has been pressed.
 */
#include "reaction/reaction_game_5.h"

#include <array>

#include "engine/engine.h"
#include "engine/random.h"
#include "feedback/ball_colours.h"
#include "feedback/cue.h"
#include "numbers/numbers.h"
#include "progress/points.h"
#include "progress/saved_keys.h"
#include "reaction/countdown.h"
#include "storage/store.h"
#include "texts/feedback_texts.h"

std::int32_t ReactionGame_5::num_of_pressed = 0;
bool ReactionGame_5::mistake_press = false;

namespace {

constexpr std::array<PointsBand, 5> kPoints{
    {{2.0f, 5}, {1.5f, 8}, {1.0f, 8}, {0.5f, 10}, {0.4f, 15}}};

}  // namespace

void ReactionGame_5::Declare(Fields& fields) {
  DeclareCounter(fields);
  fields.Add("time_before_yellow", time_before_yellow);
  DeclareTimes(fields);
  fields.Add("mistake_time", mistake_time);
  DeclareShared(fields);
  fields.Add("already_changed_color", already_changed_color).Add("balls", balls);
  panel.Declare(fields);
  fields.Op("BackToRed",
            [this](double needed_time) { BackToRed(static_cast<float>(needed_time)); });
}

std::int32_t ReactionGame_5::GetReactionPoints() const { return PointsOf(med_time, kPoints, 20); }

RecordKeys ReactionGame_5::Records() const { return {keys::kR5Best, keys::kR5BestAve}; }

void ReactionGame_5::ColourBalls(const Colour& colour) const {
  for (Object* ball : balls) SetColour(ball, colour);
}

// This component starts with the screen, while the countdown still runs: its update waits
// for the flag.
void ReactionGame_5::Start() {
  // The static press values may still hold presses from a training that was left halfway, so they
  // are cleared here.
  num_of_pressed = 0;
  BeginTraining();
  mistake_press = false;
  already_changed_color = false;
  ColourBalls(kRed);
  time_before_yellow = random().Float(2.0f, 3.6f);
}

void ReactionGame_5::Finish() {
  // Lowering the flag makes Update return right after this call and keeps Finish from running
  // again while counter stays at kAttempts.
  StartTextControllerForReaction_5::start_game = false;
  Award();
  Log(FormatNumber(store().GetInt(keys::kReactExp)));
  for (Object* ball : balls) {
    if (ball) ball->Hide();
  }
  ShowResults();
}

void ReactionGame_5::Update() {
  if (counter >= kAttempts && StartTextControllerForReaction_5::start_game) Finish();
  if (!StartTextControllerForReaction_5::start_game) return;
  if (time_before_yellow > 0.0f) {
    time_before_yellow -= FrameTime();
    return;
  }
  // Only once an attempt: a ball pressed since then stays blue.
  if (!already_changed_color) {
    ColourBalls(kYellow);
    already_changed_color = true;
  }
  current_time += FrameTime();
  // A completion and a mistake may reach the same update: the completion is recorded first,
  // and the mistake too while the training has an attempt left for it.
  if (num_of_pressed >= kBalls) {
    num_of_pressed = 0;
    BackToRed(current_time);
  }
  if (mistake_press) {
    mistake_press = false;
    // A mistake also cancels the presses made so far: after two balls and then a second press on
    // one of them, the next attempt counts from 0, not 2.
    num_of_pressed = 0;
    if (counter < kAttempts) BackToRed(mistake_time);
  }
}

void ReactionGame_5::BackToRed(float needed_time) {
  // If this stayed true, the next signal would skip the painting and time balls that are still
  // red.
  already_changed_color = false;
  ColourBalls(kRed);
  time_before_yellow = random().Float(2.2f, 3.6f);
  Record(needed_time);
}

void ReactionGame_5Controller::Press() {
  Object* ball = &object();
  if (HasColour(ball, kYellow)) {
    Tell(engine(), Cue::Kind::kHit, ball);
    ++ReactionGame_5::num_of_pressed;
  } else if (!HasColour(ball, kRed)) {
    Tell(engine(), Cue::Kind::kPenalty, ball,
         PenaltySecondsText(store(), ReactionGame_5::kMistakeTime));
    ReactionGame_5::mistake_press = true;
  } else {
    Tell(engine(), Cue::Kind::kEarly, ball, TooEarlyText(store()));
  }
  // Blue keeps one ball from being counted twice in an attempt. A red ball stays red, as turning
  // it blue would make a repeated early press a mistake.
  if (!HasColour(ball, kRed)) SetColour(ball, kBlue);
}
