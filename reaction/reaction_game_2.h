#pragma once

#include "reaction/reaction_training.h"

// Reaction regime 2, on its ball: after the wait the ball turns yellow (press it) or blue
// (leave it: it turns red again by itself). A press while the ball is red or blue costs the
// penalty time, recorded as the attempt.
class ReactionGame_2 : public Behaviour<ReactionGame_2, ReactionTraining> {
 public:
  static constexpr const char* kClassName = "ReactionGame_2";

  void Declare(Fields& fields) override;
  void Start() override;
  void Update() override;
  void Press() override;

  // Ends the signal: a time of 0 or more is recorded as the attempt; a negative one (a blue
  // signal that ran out) records nothing and restores the blue signal's full length.
  void BackToRed(float needed_time);

  std::int32_t GetReactionPoints() const override;
  RecordKeys Records() const override;

  std::int32_t color_number = 0;  // the coming signal: 1 blue, 0 yellow
  float back_to_red = 0.0f;       // what is left of the blue signal
  float mistake_time = 2.0f;
  float reload_time = -1.0f;

 private:
  std::int32_t DrawSignal() const;
};
