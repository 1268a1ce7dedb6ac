#pragma once

#include <cstdint>

#include "attention/attention_training.h"

// The trainings of attention regimes 1 to 5, once on each one's screen: the screen's
// name selects how many balls are scattered, the points table and the record. Every ball is
// a copy of the template `ball` and carries OnBallAttention.
class AttentionBallsCreate : public Behaviour<AttentionBallsCreate, AttentionTraining> {
 public:
  static constexpr const char* kClassName = "AttentionBallsCreate";
  // The running training's balls and how many of them have been pressed. On a screen that is
  // not in the table the count of balls stays what it was.
  static std::int32_t num_of_balls;
  static std::int32_t counter;

  static void DeclareShared(Fields& fields);
  void Declare(Fields& fields) override;
  std::int32_t GetAttentionPoints() const override;

 protected:
  void ResetCounts() override;
  void PlaceBalls() override;
  bool AllPressed() const override { return counter >= num_of_balls; }
  std::optional<std::string_view> RecordKey() const override;
};

// On every ball of those screens: a press counts the ball and removes it.
class OnBallAttention : public Behaviour<OnBallAttention> {
 public:
  static constexpr const char* kClassName = "OnBallAttention";

  void Press() override;
};
