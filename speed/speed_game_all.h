#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/object.h"

// One ball of the screens of speed regimes 1 to 5: it waits at its resting place, pops
// up at a random place of the appearance rectangle, stands for the screen's stand time and
// leaves again, until the training time runs out. A press scores 1, or costs 3 on an evil
// ball, and sends the ball back at once. The active screen's name selects the training time,
// the stand time, the speed table and the record. Every ball object of a screen carries one;
// the first whose time is up ends the training for all of them.
class SpeedGameAll : public Behaviour<SpeedGameAll> {
 public:
  static constexpr const char* kClassName = "SpeedGameAll";

  void Declare(Fields& fields) override;
  void Start() override;
  void Update() override;
  void Press() override;

  void RestartPos();
  std::int32_t GetSpeedPoints() const;
  std::int32_t ReturnBestPoints();
  void SetResultParams();

  Object* points_text = nullptr;
  Object* timer_text = nullptr;
  float time = 0.0f;
  float time_before_appear = 0.0f;
  float stand_time = 0.0f;
  Object* start_pos = nullptr;
  Object* left_up_pos = nullptr;
  Object* right_down_pos = nullptr;
  float rand_pos_x = 0.0f;
  float rand_pos_y = 0.0f;
  Object* result_panel = nullptr;
  Object* res_points_text = nullptr;
  Object* best_points_text = nullptr;
  Object* exp_text = nullptr;
  bool ball_is_evil = false;

 private:
  void EndTraining();
  bool record_beaten_ = false;  // the last ReturnBestPoints stored a new record
};
