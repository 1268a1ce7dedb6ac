/*
 * Plays a training on one ball whose colour is also its state: Press counts as a hit only while
 * the ball is yellow. Start draws the first wait, Update runs it down and then measures the time,
 * and Press draws the next wait and passes the measured time to Record.
 */
#include "reaction/reaction_game_1.h"

#include <array>

#include "engine/engine.h"
#include "engine/random.h"
#include "feedback/ball_colours.h"
#include "feedback/cue.h"
#include "progress/points.h"
#include "progress/saved_keys.h"
#include "reaction/countdown.h"
#include "texts/feedback_texts.h"

namespace {

constexpr std::array<PointsBand, 5> kPoints{
    {{0.3f, 1}, {0.2f, 2}, {0.1f, 5}, {0.02f, 10}, {0.015f, 20}}};

}  // namespace

void ReactionGame_1::Declare(Fields& fields) {
  DeclareCounter(fields);
  fields.Add("time_before_yellow", time_before_yellow);
  DeclareTimes(fields);
  panel.Declare(fields);
}

std::int32_t ReactionGame_1::GetReactionPoints() const { return PointsOf(med_time, kPoints, 50); }

RecordKeys ReactionGame_1::Records() const { return {keys::kR1Best, keys::kR1BestAve}; }

void ReactionGame_1::Start() {
  BeginTraining();
  SetColour(&object(), kRed);
  time_before_yellow = random().Float(2.0f, 3.6f);
}

void ReactionGame_1::Update() {
  if (FinishedOrWaiting(StartTextController::start_game)) return;
  // The update that uses up the wait does no more than that. The next one turns the ball yellow
  // and already adds its own frame to the time.
  if (time_before_yellow > 0.0f) {
    time_before_yellow -= FrameTime();
  } else {
    SetColour(&object(), kYellow);
    current_time += FrameTime();
  }
}

void ReactionGame_1::Press() {
  if (!HasColour(&object(), kYellow)) {
    Tell(engine(), Cue::Kind::kEarly, &object(), TooEarlyText(store()));
    return;
  }
  Tell(engine(), Cue::Kind::kHit, &object());
  SetColour(&object(), kRed);
  time_before_yellow = random().Float(2.2f, 3.6f);
  Record(current_time);
}
