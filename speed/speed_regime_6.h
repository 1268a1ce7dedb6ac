#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

// The sixth speed regime, on a fixed set of balls placed by the screen. Its start notes where
// each ball stands, hides them all and draws which ball moves and after how long; once the
// speed countdown has ended that ball shows. It stands at its start place until its wait has
// run out, then slides from place to place inside the field, each slide lasting a second. A
// press on it while it moves scores 1, one while it still stands costs 1; either sends it
// back to its start place hidden and shows the next drawn ball at once. The 20 s of the
// training run from the first press; at 0 the training ends as the other speed trainings do,
// with the regime's own points table and record.
class SpeedRegime6 : public Behaviour<SpeedRegime6> {
 public:
  static constexpr const char* kClassName = "SpeedRegime6";
  static constexpr int kChoices = 6;         // the ball to move is one of the first six
  static constexpr float kSlideTime = 1.0f;  // seconds from one place to the next
  static constexpr std::int32_t kMovingPress = 1;
  static constexpr std::int32_t kStandingPress = -1;

  void Declare(Fields& fields) override;
  void Start() override;
  void Update() override;

  // A press on one of `balls`, told by the ball's own component.
  void BallPressed(const Object& ball);
  std::int32_t GetSpeedPoints() const;
  std::int32_t ReturnBestPoints();
  void SetResultParams();

  Object* points_text = nullptr;
  Object* timer_text = nullptr;
  std::vector<Object*> balls;
  std::vector<Point2> start_poses;
  float time = 0.0f;
  float time_new_move = 0.0f;
  std::int32_t ball_to_move_num = 0;
  // The rectangle that the moving ball's places are drawn in, by two opposite corners.
  Object* left_up_pos = nullptr;
  Object* right_down_pos = nullptr;
  Object* result_panel = nullptr;
  Object* res_points_text = nullptr;
  Object* best_points_text = nullptr;
  Object* exp_text = nullptr;
  // The clock waits for the first press, so the first ball's wait costs no training time.
  bool clock_running = false;
  // The slide under way: from where, to where, and how long it has gone on.
  float from_pos_x = 0.0f;
  float from_pos_y = 0.0f;
  float rand_pos_x = 0.0f;
  float rand_pos_y = 0.0f;
  float slide_time = 0.0f;

 private:
  Object* ChosenBall() const;
  void DrawMove(float shortest_wait, float longest_wait);
  void BeginSlide(float elapsed);
  void Slide(float frame_time);
  void EndTraining();
  bool record_beaten_ = false;  // the last ReturnBestPoints stored a new record
};

// On each ball of the sixth speed regime: tells the regime of a press.
class SpeedRegime6Ball : public Behaviour<SpeedRegime6Ball> {
 public:
  static constexpr const char* kClassName = "SpeedRegime6Ball";

  void Declare(Fields& fields) override { fields.Add("regime", regime); }
  void Press() override;

  Object* regime = nullptr;  // the object that carries the regime
};
