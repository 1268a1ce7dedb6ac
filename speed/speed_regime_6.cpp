#include "speed/speed_regime_6.h"

#include <algorithm>

#include "engine/random.h"
#include "feedback/cue.h"
#include "numbers/numbers.h"
#include "progress/experience.h"
#include "progress/saved_keys.h"
#include "reaction/countdown.h"
#include "speed/speed_points_controller.h"
#include "speed/speed_result.h"
#include "speed/speed_table.h"
#include "texts/feedback_texts.h"

namespace {

// The first ball's wait, and the wait of every ball after a press.
constexpr float kFirstWaitFrom = 2.0f;
constexpr float kFirstWaitTo = 2.3f;
constexpr float kNextWaitFrom = 0.6f;
constexpr float kNextWaitTo = 1.2f;

// A missing ball or marker gives a default Vec3.
Vec3 PositionOf(const Object* object) { return object ? object->position() : Vec3{}; }

}  // namespace

void SpeedRegime6::Declare(Fields& fields) {
  fields.Add("points_text", points_text)
      .Add("timer_text", timer_text)
      .Add("balls", balls)
      .Add("start_poses", start_poses)
      .Add("time", time)
      .Add("time_new_move", time_new_move)
      .Add("ball_to_move_num", ball_to_move_num)
      .Add("left_up_pos", left_up_pos)
      .Add("right_down_pos", right_down_pos)
      .Add("result_panel", result_panel)
      .Add("res_points_text", res_points_text)
      .Add("best_points_text", best_points_text)
      .Add("exp_text", exp_text)
      .Add("clock_running", clock_running)
      .Add("from_pos_x", from_pos_x)
      .Add("from_pos_y", from_pos_y)
      .Add("rand_pos_x", rand_pos_x)
      .Add("rand_pos_y", rand_pos_y)
      .Add("slide_time", slide_time);
  fields.Op("SetResultParams", [this] { SetResultParams(); });
}

void SpeedRegime6::Start() {
  time = 20.0f;
  // The ball is drawn now but stays hidden until Update runs with the start flag up.
  DrawMove(kFirstWaitFrom, kFirstWaitTo);
  SetText(points_text, FormatNumber(SpeedPointsController::points));
  SetText(timer_text, FormatNumber(time));
  // A screen that gives fewer start places than balls gets one for every ball.
  if (start_poses.size() < balls.size()) start_poses.resize(balls.size());
  for (std::size_t i = 0; i < balls.size(); ++i) {
    if (!balls[i]) continue;
    // Taken before a ball has moved, since BallPressed sends pressed balls back to this place.
    start_poses[i] = {balls[i]->position().x, balls[i]->position().y};
    balls[i]->Hide();
  }
}

// The wait first, then the ball: the order of the draws is the start's.
void SpeedRegime6::DrawMove(float shortest_wait, float longest_wait) {
  // Both wait ranges lie above 0, so a new ball begins standing and reaches Slide only through
  // BeginSlide, which sets both ends of the path.
  time_new_move = random().Float(shortest_wait, longest_wait);
  ball_to_move_num = random().Int(0, kChoices);
  slide_time = 0.0f;
}

Object* SpeedRegime6::ChosenBall() const {
  // A screen with fewer than six balls has nothing to show for a larger draw.
  const auto chosen = static_cast<std::size_t>(ball_to_move_num);
  return chosen < balls.size() ? balls[chosen] : nullptr;
}

void SpeedRegime6::Update() {
  const bool& running = StartTextControllerSpeed::start_game;  // EndTraining lowers it
  if (!running) return;
  if (!(time > 0.0f)) {
    // The frame after the time ran out.
    EndTraining();
    return;
  }
  if (Object* ball = ChosenBall()) ball->Show();
  // Until BallPressed raises clock_running, balls wait and slide but the training time does not
  // run down.
  if (clock_running) {
    time -= FrameTime();
    SetText(timer_text, FormatNumber(RoundToWhole(time)));
  }
  if (time_new_move > 0.0f) {
    // With 0.01 left and a frame of 0.03 the wait becomes -0.02, and the slide begins 0.02 along.
    time_new_move -= FrameTime();
    // It sets off in the frame its wait runs out, with what is left of that frame.
    if (time_new_move <= 0.0f) BeginSlide(-time_new_move);
  } else {
    Slide(FrameTime());
  }
}

// Takes the ball's present position as the start and draws the destination, x before y. Without a
// chosen ball the draws still take place, so the random sequence moves on in the same way.
void SpeedRegime6::BeginSlide(float elapsed) {
  const Vec3 at = PositionOf(ChosenBall());
  from_pos_x = at.x;
  from_pos_y = at.y;
  const Vec3 corner = PositionOf(left_up_pos);
  const Vec3 opposite = PositionOf(right_down_pos);
  rand_pos_x = random().Float(corner.x, opposite.x);
  rand_pos_y = random().Float(corner.y, opposite.y);
  slide_time = 0.0f;
  Slide(elapsed);
}

void SpeedRegime6::Slide(float frame_time) {
  slide_time += frame_time;
  if (slide_time >= kSlideTime) {
    // Arrived: on to the next place, with what is left of the frame.
    const float left = std::min(slide_time - kSlideTime, kSlideTime);
    // Put exactly on the destination, because BeginSlide reads the ball's position as the start of
    // the next slide.
    if (Object* ball = ChosenBall())
      ball->SetPosition({rand_pos_x, rand_pos_y, ball->position().z});
    // BeginSlide calls Slide again, and the cap above keeps this short. If slide_time is 3.5 times
    // kSlideTime, the excess of 2.5 is cut to 1: one more full slide, then a fresh one with
    // nothing elapsed.
    BeginSlide(left);
    return;
  }
  const float done = slide_time / kSlideTime;
  if (Object* ball = ChosenBall()) {
    // A straight line at even speed: from 2 to 6 with a quarter of the time done gives 3. The
    // depth is kept.
    ball->SetPosition({from_pos_x + (rand_pos_x - from_pos_x) * done,
                       from_pos_y + (rand_pos_y - from_pos_y) * done, ball->position().z});
  }
}

void SpeedRegime6::BallPressed(const Object& ball) {
  Object* chosen = ChosenBall();
  if (chosen != &ball) return;  // only the chosen ball is shown
  const bool standing = time_new_move > 0.0f;
  const std::int32_t won = standing ? kStandingPress : kMovingPress;
  // A press before the ball moves costs a point: it is answered as the other presses that
  // cost something are, never with a hit's pop.
  if (standing) {
    Tell(engine(), Cue::Kind::kPenalty, chosen, PointsText(won));
  } else {
    Tell(engine(), Cue::Kind::kHit, chosen);
    Tell(engine(), Cue::Kind::kPoints, chosen, PointsText(won));
  }
  SpeedPointsController::points += won;
  SetText(points_text, FormatNumber(SpeedPointsController::points));
  clock_running = true;
  chosen->Hide();
  const Point2 start = start_poses[static_cast<std::size_t>(ball_to_move_num)];
  chosen->SetPosition({start.x, start.y, chosen->position().z});
  DrawMove(kNextWaitFrom, kNextWaitTo);
  if (Object* next = ChosenBall()) next->Show();
}

void SpeedRegime6::EndTraining() {
  StartTextControllerSpeed::start_game = false;
  FinishTraining(engine(), keys::kSpeedExp, static_cast<float>(SpeedPointsController::points),
                 GetSpeedPoints());
  // After this Update returns early, as the flag is down, so the ball is not shown again.
  if (Object* ball = ChosenBall()) ball->Hide();
  if (result_panel) result_panel->Show();
  SetResultParams();
}

std::int32_t SpeedRegime6::GetSpeedPoints() const {
  return Speed6PointsOf(SpeedPointsController::points);
}

std::int32_t SpeedRegime6::ReturnBestPoints() {
  return KeepBestPoints(store(), keys::kSpeed6Best, SpeedPointsController::points, &record_beaten_);
}

void SpeedRegime6::SetResultParams() {
  ShowSpeedResult(store(), {res_points_text, best_points_text, exp_text},
                  SpeedPointsController::points, ReturnBestPoints(), GetSpeedPoints());
  // ReturnBestPoints above reports a new record through this flag, which is lowered once it has
  // been announced.
  if (record_beaten_) Tell(engine(), Cue::Kind::kRecord, best_points_text);
  record_beaten_ = false;
}

// Does nothing if regime is not set or has no SpeedRegime6.
void SpeedRegime6Ball::Press() {
  if (auto* training = regime ? regime->Get<SpeedRegime6>() : nullptr) {
    training->BallPressed(object());
  }
}
