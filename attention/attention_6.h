#pragma once

#include <cstdint>
#include <vector>

#include "attention/attention_training.h"

// The sixth attention training, once on its screen: 12 true balls (copies of `ball2`) and 30
// false balls (copies of `ball`) are scattered together. It ends when the last true ball is
// pressed; each false ball pressed on the way adds a penalty to the clock, and those left
// vanish at the end. Its counts, points table and record are its own.
class ForAttention6BallCreate : public Behaviour<ForAttention6BallCreate, AttentionTraining> {
 public:
  static constexpr const char* kClassName = "ForAttention6BallCreate";
  static constexpr float kPenalty = 4.0f;  // seconds added by a false ball

  static std::int32_t num_of_balls;  // true balls
  static std::int32_t num_of_false_balls;
  static std::int32_t counter;  // true balls pressed

  static void DeclareShared(Fields& fields);
  void Declare(Fields& fields) override;
  std::int32_t GetAttentionPoints() const override;

  Object* ball2 = nullptr;       // the hidden template of the true balls
  std::vector<Object*> f_balls;  // this training's false balls, in the order of creation

 protected:
  void ResetCounts() override;
  void PlaceBalls() override;
  bool AllPressed() const override { return counter >= num_of_balls; }
  void ClearField() override;
  std::optional<std::string_view> RecordKey() const override;
};

// On every true ball: a press counts it and removes it.
class OnTrueBallAttention : public Behaviour<OnTrueBallAttention> {
 public:
  static constexpr const char* kClassName = "OnTrueBallAttention";

  void Press() override;
};

// On every false ball: a press adds the penalty to the training's clock and removes the ball.
class OnFalseBallAttention : public Behaviour<OnFalseBallAttention> {
 public:
  static constexpr const char* kClassName = "OnFalseBallAttention";

  void Declare(Fields& fields) override { fields.Add("camera", camera); }
  void Press() override;

  Object* camera = nullptr;  // the object that carries the training
};
