/*
 * Fits the shared training flow to the screens of the attention table, looking up balls, points
 * and record by screen name.
 */
#include "attention/attention_balls_create.h"

#include "attention/attention_table.h"
#include "engine/engine.h"
#include "feedback/cue.h"

void AttentionBallsCreate::DeclareShared(Fields& fields) {
  fields.Shared("num_of_balls", num_of_balls).Shared("counter", counter);
}

void AttentionBallsCreate::Declare(Fields& fields) {
  DeclareShared(fields);
  DeclareTemplate(fields);
  DeclareRest(fields);
}

void AttentionBallsCreate::ResetCounts() {
  if (const AttentionScreenRow* row = FindAttentionScreen(ScreenName())) {
    num_of_balls = row->balls;
  }
  // Reset even on a screen outside the table: the counter is class-wide and would otherwise carry
  // over the presses of the last training.
  counter = 0;
}

void AttentionBallsCreate::PlaceBalls() {
  if (ball) PlaceCopies(*ball, num_of_balls);
}

std::int32_t AttentionBallsCreate::GetAttentionPoints() const {
  return AttentionPointsOf(ScreenName(), time);
}

std::optional<std::string_view> AttentionBallsCreate::RecordKey() const {
  const AttentionScreenRow* row = FindAttentionScreen(ScreenName());
  if (!row) return std::nullopt;
  return row->record_key;
}

void OnBallAttention::Press() {
  Tell(engine(), Cue::Kind::kHit, &object());
  // Being class-wide, the counter needs no link from ball to training; AllPressed reads it in the
  // training's update.
  ++AttentionBallsCreate::counter;
  engine().Destroy(object());
}
