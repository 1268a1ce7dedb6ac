/*
 * Runs a regime in which the signal also moves the ball: updates use up a random wait, then show
 * the ball yellow at a place drawn beforehand and add up the time until the press. The ball's
 * colour tells the press which phase it is in, so colour, place and wait have to change together.
 */
#include "reaction/reaction_game_3.h"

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
    {{1.0f, 1}, {0.7f, 2}, {0.5f, 5}, {0.3f, 10}, {0.1f, 20}}};

}  // namespace

void ReactionGame_3::Declare(Fields& fields) {
  DeclareCounter(fields);
  fields.Add("time_before_yellow", time_before_yellow);
  DeclareTimes(fields);
  fields.Add("where_to_move_x", where_to_move_x).Add("where_to_move_y", where_to_move_y);
  panel.Declare(fields);
}

std::int32_t ReactionGame_3::GetReactionPoints() const { return PointsOf(med_time, kPoints, 50); }

RecordKeys ReactionGame_3::Records() const { return {keys::kR3Best, keys::kR3BestAve}; }

// The place of the next yellow ball.
void ReactionGame_3::DrawPlace() {
  where_to_move_x = random().Float(kJumpLow.x, kJumpHigh.x);
  where_to_move_y = random().Float(kJumpLow.y, kJumpHigh.y);
}

// The first attempt waits where the screen placed the ball.
void ReactionGame_3::Start() {
  BeginTraining();
  SetColour(&object(), kRed);
  time_before_yellow = random().Float(2.0f, 3.6f);
  DrawPlace();
}

void ReactionGame_3::Update() {
  if (FinishedOrWaiting(StartTextController::start_game)) return;
  Log(StartTextController::start_game ? "true" : "false");
  if (time_before_yellow > 0.0f) {
    time_before_yellow -= FrameTime();
  } else {
    // Repeated in every update of the yellow phase; the first of them already adds its frame time,
    // so the clock starts with the colour.
    SetColour(&object(), kYellow);
    object().SetPosition({where_to_move_x, where_to_move_y, 0.0f});
    current_time += FrameTime();
  }
}

void ReactionGame_3::Press() {
  if (!HasColour(&object(), kYellow)) {
    Tell(engine(), Cue::Kind::kEarly, &object(), TooEarlyText(store()));
    return;
  }
  Tell(engine(), Cue::Kind::kHit, &object());
  // Red at once, so that a second press before the next update counts as early and records
  // nothing.
  SetColour(&object(), kRed);
  object().SetPosition({0.0f, 0.0f, 0.0f});
  DrawPlace();
  // A wait above zero sends the next update back to the waiting branch; left at zero or below, the
  // ball would turn yellow again immediately.
  time_before_yellow = random().Float(2.2f, 3.6f);
  Record(current_time);
}
