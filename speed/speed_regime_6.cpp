#include "speed/speed_regime_6.h"

#include "platform/numbers.h"
#include "platform/random.h"
#include "reaction/countdown.h"
#include "speed/speed_points_controller.h"

void SpeedRegime6::Declare(Fields& fields) {
  fields.Add("points_text", points_text)
      .Add("timer_text", timer_text)
      .Add("balls", balls)
      .Add("start_poses", start_poses)
      .Add("time", time)
      .Add("time_new_move", time_new_move)
      .Add("ball_to_move_num", ball_to_move_num);
}

void SpeedRegime6::Start() {
  time = 20.0f;
  time_new_move = random().Float(2.0f, 2.3f);
  ball_to_move_num = random().Int(0, kChoices);
  SetText(points_text, FormatNumber(SpeedPointsController::points));
  SetText(timer_text, FormatNumber(time));
  // A screen that gives fewer start places than balls gets one for every ball.
  if (start_poses.size() < balls.size()) start_poses.resize(balls.size());
  for (std::size_t i = 0; i < balls.size(); ++i) {
    if (!balls[i]) continue;
    start_poses[i] = {balls[i]->position().x, balls[i]->position().y};
    balls[i]->Hide();
  }
}

void SpeedRegime6::Update() {
  if (!StartTextControllerSpeed::start_game || !(time > 0.0f)) return;
  // A screen with fewer than six balls has nothing to show for a larger draw.
  const auto chosen = static_cast<std::size_t>(ball_to_move_num);
  if (chosen < balls.size() && balls[chosen]) balls[chosen]->Show();
}
