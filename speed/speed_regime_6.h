#pragma once

#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"

// The sixth speed regime, on a fixed set of balls placed by the screen: it notes where each
// ball stands, hides them all, draws which ball moves and after how long, and shows that
// ball once the speed countdown has ended. Its time does not run down yet: the regime has no
// end, award or record.
class SpeedRegime6 : public Behaviour<SpeedRegime6> {
 public:
  static constexpr const char* kClassName = "SpeedRegime6";
  static constexpr int kChoices = 6;  // the ball to move is one of the first six

  void Declare(Fields& fields) override;
  void Start() override;
  void Update() override;

  Object* points_text = nullptr;
  Object* timer_text = nullptr;
  std::vector<Object*> balls;
  std::vector<Point2> start_poses;
  float time = 0.0f;
  float time_new_move = 0.0f;
  std::int32_t ball_to_move_num = 0;
};
