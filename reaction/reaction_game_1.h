#pragma once

#include "reaction/reaction_training.h"

// Reaction regime 1, on its ball: red while waiting, yellow after a random wait; a press on
// the yellow ball records the time since it turned yellow. Ten attempts make a training.
class ReactionGame_1 : public Behaviour<ReactionGame_1, ReactionTraining> {
 public:
  static constexpr const char* kClassName = "ReactionGame_1";

  void Declare(Fields& fields) override;
  void Start() override;
  void Update() override;
  void Press() override;

  std::int32_t GetReactionPoints() const override;
  RecordKeys Records() const override;
};
