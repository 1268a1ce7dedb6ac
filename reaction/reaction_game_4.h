#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "reaction/reaction_training.h"
#include "reaction/result_panel.h"

// Reaction regime 4 on a field of balls: after a random wait one ball, chosen at random,
// turns yellow, and the player has to find and press it. `SpecialReactionGame` runs the
// phases on an object of its own; `ReactionGame_4` on every ball takes the presses. The two
// talk only through their class-wide values.
class SpecialReactionGame : public Behaviour<SpecialReactionGame> {
 public:
  static constexpr const char* kClassName = "SpecialReactionGame";
  static constexpr int kAttempts = ReactionTraining::kAttempts;

  static float time_before_yellow;
  static float med_time;
  static float current_time;
  static bool back_to_red;  // the yellow ball was pressed; the next update records it

  static void DeclareShared(Fields& fields);
  void Declare(Fields& fields) override;
  void Start() override;
  void Update() override;

  void SetResultParams();
  float GetBestResult() const { return BestResult(times); }
  float GetBestMedTimeEver();
  float GetBestTimeEver();

  std::vector<Object*> balls = std::vector<Object*>(12, nullptr);
  Object* med_time_text = nullptr;
  std::vector<Object*> times_text = std::vector<Object*>(kAttempts, nullptr);
  std::vector<float> times;
  std::int32_t rand = 0;  // the ball that turns yellow next
  ReactionResultPanel panel;

 private:
  static void DeclareTimers(Fields& fields);
  Object* YellowBall() const;
  void DrawBall();
  void RecordPress();
  void Finish();

  bool finished_ = false;
};

class ReactionGame_4 : public Behaviour<ReactionGame_4> {
 public:
  static constexpr const char* kClassName = "ReactionGame_4";

  static std::int32_t counter;  // recorded attempts of the training

  static void DeclareShared(Fields& fields) { fields.Shared("counter", counter); }
  void Declare(Fields& fields) override { DeclareShared(fields); }
  void Wake() override;
  void Update() override;
  void Press() override;

  // The points of the training's average, class-wide like the average itself.
  static std::int32_t GetReactionPoints();
};
