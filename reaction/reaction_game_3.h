#pragma once

#include "engine/geometry.h"
#include "reaction/reaction_training.h"

// Reaction regime 3, on its ball: when the ball turns yellow it jumps to a random place on
// the field, where the player has to find and press it; after the press it waits at the
// world origin. Presses on the red ball are ignored.
class ReactionGame_3 : public Behaviour<ReactionGame_3, ReactionTraining> {
 public:
  static constexpr const char* kClassName = "ReactionGame_3";
  // Where the yellow ball's centre may jump to, in the world: the range of y is not
  // symmetric, by design. The screen keeps its words out of it.
  static constexpr Point2 kJumpLow{-6.4f, -4.2f};
  static constexpr Point2 kJumpHigh{6.4f, 4.01f};

  void Declare(Fields& fields) override;
  void Start() override;
  void Update() override;
  void Press() override;

  std::int32_t GetReactionPoints() const override;
  RecordKeys Records() const override;

  float where_to_move_x = 0.0f;
  float where_to_move_y = 0.0f;

 private:
  void DrawPlace();
};
