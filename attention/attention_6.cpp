/*
 * Supplies the sixth training's counts, balls, points and record to the shared AttentionTraining
 * flow. Presses on true balls raise a class-wide counter that AllPressed compares with the number
 * needed. Presses on false balls instead add to the training's time, found through the camera
 * object, and so worsen both the points and the record.
 */
#include "attention/attention_6.h"

#include <algorithm>
#include <array>

#include "engine/engine.h"
#include "feedback/cue.h"
#include "progress/points.h"
#include "progress/saved_keys.h"
#include "texts/feedback_texts.h"

namespace {

// Borders fall as points rise: 16 s gives 3, 12 s gives 9, 7 s gives 14, and 6 s or less gives
// kFastest.
constexpr std::array<PointsBand, 3> kPoints{{{15.0f, 3}, {9.0f, 9}, {6.0f, 14}}};
constexpr std::int32_t kFastest = 15;

}  // namespace

void ForAttention6BallCreate::DeclareShared(Fields& fields) {
  fields.Shared("num_of_balls", num_of_balls)
      .Shared("num_of_false_balls", num_of_false_balls)
      .Shared("counter", counter);
}

void ForAttention6BallCreate::Declare(Fields& fields) {
  DeclareShared(fields);
  DeclareTemplate(fields);
  fields.Add("ball2", ball2);
  DeclareRest(fields);
  fields.Add("f_balls", f_balls);
}

void ForAttention6BallCreate::ResetCounts() {
  num_of_balls = 12;
  num_of_false_balls = 30;
  counter = 0;
}

void ForAttention6BallCreate::PlaceBalls() {
  if (ball2) PlaceCopies(*ball2, num_of_balls);
  // Only false balls are noted, since ClearField must find those left over; the true ones are all
  // pressed by then.
  if (ball) PlaceCopies(*ball, num_of_false_balls, &f_balls);
}

void ForAttention6BallCreate::ClearField() {
  // Those pressed before are gone already; destroying them again does nothing.
  const std::size_t count =
      std::min(f_balls.size(), static_cast<std::size_t>(std::max(num_of_false_balls, 0)));
  // A negative count is raised to 0 before the cast, which would otherwise make it huge, and the
  // list's size keeps the index in range.
  for (std::size_t i = 0; i < count; ++i) engine().Destroy(*f_balls[i]);
}

std::int32_t ForAttention6BallCreate::GetAttentionPoints() const {
  return PointsOf(time, kPoints, kFastest);
}

std::optional<std::string_view> ForAttention6BallCreate::RecordKey() const {
  return keys::kAttention6Best;
}

void OnTrueBallAttention::Press() {
  Tell(engine(), Cue::Kind::kHit, &object());
  ++ForAttention6BallCreate::counter;
  engine().Destroy(object());
}

void OnFalseBallAttention::Press() {
  auto* training = camera ? camera->Get<ForAttention6BallCreate>() : nullptr;
  Tell(engine(), Cue::Kind::kPenalty, &object(),
       PenaltySecondsText(store(), ForAttention6BallCreate::kPenalty));
  // Two false balls turn 8 s into 16 s, and so 14 points into 3.
  if (training) training->time += ForAttention6BallCreate::kPenalty;
  engine().Destroy(object());
}
