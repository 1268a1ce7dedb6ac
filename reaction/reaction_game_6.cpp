#include "reaction/reaction_game_6.h"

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
    {{0.3f, 5}, {0.2f, 12}, {0.1f, 17}, {0.02f, 20}, {0.015f, 30}}};

}  // namespace

void ReactionGame_6::Declare(Fields& fields) {
  DeclareCounter(fields);
  fields.Add("num_of_clicks", num_of_clicks).Add("time_before_yellow", time_before_yellow);
  DeclareTimes(fields);
  panel.Declare(fields);
  fields.Add("num_of_clicks_text", num_of_clicks_text);
}

std::int32_t ReactionGame_6::GetReactionPoints() const { return PointsOf(med_time, kPoints, 50); }

RecordKeys ReactionGame_6::Records() const { return {keys::kR6Best, keys::kR6BestAve}; }

void ReactionGame_6::Start() {
  BeginTraining();
  SetColour(&object(), kRed);
  time_before_yellow = random().Float(2.0f, 3.6f);
  SetText(num_of_clicks_text, "0");
  num_of_clicks = random().Int(2, 8);
}

void ReactionGame_6::Update() {
  // The count leaves the ball with the training.
  if (counter >= kAttempts) SetText(num_of_clicks_text, " ");
  if (FinishedOrWaiting(StartTextControllerSpeed::start_game)) return;
  if (time_before_yellow > 0.0f) {
    time_before_yellow -= FrameTime();
  } else {
    // Refreshed in every update, so the label shows what is left from the update after a press.
    SetColour(&object(), kYellow);
    SetText(num_of_clicks_text, FormatNumber(num_of_clicks));
    current_time += FrameTime();
  }
}

void ReactionGame_6::Press() {
  if (!HasColour(&object(), kYellow)) {
    // A press during the wait restarts it; the count stays for the coming yellow ball.
    Tell(engine(), Cue::Kind::kPenalty, &object(), PenaltySecondsText(store(), kPenaltyTime));
    time_before_yellow = random().Float(2.2f, 3.6f);
    Record(kPenaltyTime);
    return;
  }
  Tell(engine(), Cue::Kind::kHit, &object());
  if (num_of_clicks >= 2) {
    --num_of_clicks;
    return;
  }
  SetColour(&object(), kRed);
  time_before_yellow = random().Float(2.2f, 3.6f);
  Record(current_time);
  SetText(num_of_clicks_text, "0");
  num_of_clicks = random().Int(2, 8);
}
