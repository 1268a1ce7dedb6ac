#pragma once

#include <vector>

#include "reaction/reaction_training.h"

// Reaction regime 5, on an object of its own: three balls turn yellow together and the
// player presses each of them; a pressed ball turns blue, and the attempt's time runs until
// all three are pressed. Pressing a blue ball again costs the penalty time as the attempt.
class ReactionGame_5 : public Behaviour<ReactionGame_5, ReactionTraining> {
 public:
  static constexpr const char* kClassName = "ReactionGame_5";
  static constexpr int kBalls = 3;
  static constexpr float kMistakeTime = 10.0f;  // seconds for a second press on a ball

  // What the balls' presses tell the training, read in its next update.
  static std::int32_t num_of_pressed;  // presses on yellow balls in this attempt
  static bool mistake_press;           // a blue ball was pressed again

  static void DeclareShared(Fields& fields) {
    fields.Shared("num_of_pressed", num_of_pressed).Shared("mistake_press", mistake_press);
  }
  void Declare(Fields& fields) override;
  void Start() override;
  void Update() override;

  // Ends the attempt with this time (0 or more): every ball red, a new wait, the time
  // recorded.
  void BackToRed(float needed_time);

  std::int32_t GetReactionPoints() const override;
  RecordKeys Records() const override;

  float mistake_time = kMistakeTime;
  std::vector<Object*> balls = std::vector<Object*>(kBalls, nullptr);

 private:
  void Finish();
  void ColourBalls(const Colour& colour) const;

  bool already_changed_color = false;  // the balls turned yellow in this attempt
};

// On each of regime 5's balls: a press on a yellow ball counts and turns it blue; a press on
// a blue one is a mistake; a press on a red one does nothing.
class ReactionGame_5Controller : public Behaviour<ReactionGame_5Controller> {
 public:
  static constexpr const char* kClassName = "ReactionGame_5Controller";

  void Press() override;
};
