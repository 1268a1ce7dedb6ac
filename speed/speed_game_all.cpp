/*
 * Runs one pop-up ball of a speed training; the score and the start flag are shared between balls,
 * while each ball counts its own times. Start takes the training time from the screen's row, and
 * RestartPos draws the next wait and place. Update counts down the wait, then the stand time, and
 * calls RestartPos again; Press scores and cuts the cycle short. Once a ball's time is gone,
 * EndTraining lowers the flag and fills the result panel.
 */
#include "speed/speed_game_all.h"

#include "engine/random.h"
#include "feedback/cue.h"
#include "numbers/numbers.h"
#include "progress/experience.h"
#include "progress/saved_keys.h"
#include "reaction/countdown.h"
#include "speed/speed_points_controller.h"
#include "speed/speed_result.h"
#include "speed/speed_table.h"
#include "storage/store.h"
#include "texts/feedback_texts.h"

namespace {

constexpr std::int32_t kOrdinaryPress = 1;
// Already negative, so Press adds either value: from 1 point an evil press leads to -2.
constexpr std::int32_t kEvilPress = -3;

// A marker that is not set counts as a default Vec3 instead of being dereferenced.
Vec3 PositionOf(const Object* object) { return object ? object->position() : Vec3{}; }

}  // namespace

void SpeedGameAll::Declare(Fields& fields) {
  fields.Add("points_text", points_text)
      .Add("timer_text", timer_text)
      .Add("time", time)
      .Add("time_before_appear", time_before_appear)
      .Add("stand_time", stand_time)
      .Add("start_pos", start_pos)
      .Add("left_up_pos", left_up_pos)
      .Add("right_down_pos", right_down_pos)
      .Add("rand_pos_x", rand_pos_x)
      .Add("rand_pos_y", rand_pos_y)
      .Add("result_panel", result_panel)
      .Add("res_points_text", res_points_text)
      .Add("best_points_text", best_points_text)
      .Add("exp_text", exp_text)
      .Add("ball_is_evil", ball_is_evil);
  fields.Op("RestartPos", [this] { RestartPos(); }).Op("SetResultParams", [this] {
    SetResultParams();
  });
}

void SpeedGameAll::Start() {
  if (result_panel) result_panel->Hide();
  // A screen that is not in the table keeps the values it set up.
  if (const SpeedScreenRow* row = FindSpeedScreen(ScreenName())) time = row->time;
  SetText(points_text, FormatNumber(SpeedPointsController::points));
  SetText(timer_text, FormatNumber(RoundToWhole(time)));
  RestartPos();
}

// Begins a new cycle: the ball goes home now, and its next place is drawn here but used only after
// the wait. The draws run wait, x, y; another order would change what a given seed produces.
void SpeedGameAll::RestartPos() {
  const Vec3 rest = PositionOf(start_pos);
  object().SetPosition({rest.x, rest.y, 0.0f});
  time_before_appear = random().Float(1.0f, 1.8f);
  if (const SpeedScreenRow* row = FindSpeedScreen(ScreenName())) stand_time = row->stand_time;
  const Vec3 corner = PositionOf(left_up_pos);
  const Vec3 opposite = PositionOf(right_down_pos);
  rand_pos_x = random().Float(corner.x, opposite.x);
  rand_pos_y = random().Float(corner.y, opposite.y);
}

void SpeedGameAll::Update() {
  // Read once: the ball that ends the training stays as it is until its next update.
  const bool running = StartTextControllerSpeed::start_game;
  if (running && time > 0.0f) {
    time -= FrameTime();
    SetText(timer_text, FormatNumber(RoundToWhole(time)));
    if (time_before_appear > 0.0f) {
      // The ball is not placed in the frame that ends the wait: with 0.01 left and a frame of 0.02
      // the wait becomes -0.01, and the next update places it.
      time_before_appear -= FrameTime();
    } else {
      // Placed again in every frame while it stands.
      object().SetPosition({rand_pos_x, rand_pos_y, 0.0f});
      stand_time -= FrameTime();
      if (stand_time <= 0.0f) RestartPos();
    }
  } else if (running) {
    // The frame after the time ran out. The first ball to get here ends the training;
    // lowering the shared flag keeps the others from ending it again, and they hide.
    EndTraining();
  } else if (time <= 0.0f) {
    object().Hide();
  }
}

void SpeedGameAll::EndTraining() {
  StartTextControllerSpeed::start_game = false;
  // Comes before SetResultParams, which hands the store to the result display.
  FinishTraining(engine(), keys::kSpeedExp, static_cast<float>(SpeedPointsController::points),
                 GetSpeedPoints());
  if (result_panel) result_panel->Show();
  SetResultParams();
}

void SpeedGameAll::Press() {
  if (ball_is_evil) {
    Tell(engine(), Cue::Kind::kPenalty, &object(), PointsText(kEvilPress));
  } else {
    Tell(engine(), Cue::Kind::kHit, &object());
    Tell(engine(), Cue::Kind::kPoints, &object(), PointsText(kOrdinaryPress));
  }
  SpeedPointsController::points += ball_is_evil ? kEvilPress : kOrdinaryPress;
  RestartPos();
  SetText(points_text, FormatNumber(SpeedPointsController::points));
}

std::int32_t SpeedGameAll::GetSpeedPoints() const {
  return SpeedPointsOf(ScreenName(), SpeedPointsController::points);
}

std::int32_t SpeedGameAll::ReturnBestPoints() {
  const SpeedScreenRow* row = FindSpeedScreen(ScreenName());
  // Without a row there is no record key, so the current points count as the best and
  // record_beaten_ is left untouched.
  if (!row) return SpeedPointsController::points;
  return KeepBestPoints(store(), row->record_key, SpeedPointsController::points, &record_beaten_);
}

void SpeedGameAll::SetResultParams() {
  ShowSpeedResult(store(), {res_points_text, best_points_text, exp_text},
                  SpeedPointsController::points, ReturnBestPoints(), GetSpeedPoints());
  // The flag is filled in by ReturnBestPoints among the arguments above, so it can be tested only
  // after that call.
  if (record_beaten_) Tell(engine(), Cue::Kind::kRecord, best_points_text);
  // Lowered so that a later call on a screen without a row does not announce the record again.
  record_beaten_ = false;
}
