#pragma once

#include "reaction/reaction_training.h"

// Reaction regime 6, on its ball: when the ball turns yellow it shows a number from 2 to 7,
// and the player presses it that many times; the attempt's time runs until the last press.
// A press while the ball is red costs the penalty time as the attempt.
class ReactionGame_6 : public Behaviour<ReactionGame_6, ReactionTraining> {
 public:
  static constexpr const char* kClassName = "ReactionGame_6";
  static constexpr float kPenaltyTime = 10.0f;

  void Declare(Fields& fields) override;
  void Start() override;
  void Update() override;
  void Press() override;

  std::int32_t GetReactionPoints() const override;
  RecordKeys Records() const override;

  std::int32_t num_of_clicks = 0;        // presses still needed in this attempt
  Object* num_of_clicks_text = nullptr;  // the count, shown on the ball
};
