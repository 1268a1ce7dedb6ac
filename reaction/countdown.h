#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

// The three-second countdown that opens every training. While it runs, its label reads
// "Training starts in...   " with the whole seconds left and the playing field is hidden;
// when it runs out it clears the label, shows the field and raises its class's start flag,
// which the training polls. Each countdown class owns its own flag.
class Countdown : public Component {
 public:
  void Wake() override;
  void Update() override;

  float timer = 3.0f;  // seconds left; not set up by the screen
  Object* start_text = nullptr;

  // Whether the countdown still runs, and the whole seconds that its label shows.
  bool Running() const { return !ended_; }
  std::int32_t SecondsShown() const;

 protected:
  virtual bool& Flag() = 0;
  // The objects hidden at wake and shown at the end, in this order.
  virtual std::vector<Object*> Field() const = 0;
  // Whether `ball` is hidden again in every update while the flag is down.
  virtual Object* KeptHidden() const { return nullptr; }

 private:
  bool ended_ = false;
  int last_second_ = 0;  // the whole second last shown, for its tick
};

// The countdown's seconds large in the middle of the field, while it runs; the countdown's
// own sentence stays as it is.
class CountdownNumber : public Behaviour<CountdownNumber> {
 public:
  static constexpr const char* kClassName = "CountdownNumber";

  void Declare(Fields& fields) override;
  void Update() override;

  Object* countdown = nullptr;  // the object that carries the screen's countdown
  Object* number_text = nullptr;
};

// Hides its objects once the countdown has ended: what may stand in the way of the balls
// during play shows only before it.
class HiddenDuringPlay : public Behaviour<HiddenDuringPlay> {
 public:
  static constexpr const char* kClassName = "HiddenDuringPlay";

  void Declare(Fields& fields) override;
  void Update() override;

  Object* countdown = nullptr;  // the object that carries the screen's countdown
  std::vector<Object*> objects;
};

// The countdown of the single-ball and many-ball reaction screens and the attention screens.
class StartTextController : public Behaviour<StartTextController, Countdown> {
 public:
  static constexpr const char* kClassName = "StartTextController";
  static bool start_game;

  static void DeclareShared(Fields& fields) { fields.Shared("start_game", start_game); }
  void Declare(Fields& fields) override;

  Object* ball = nullptr;
  Object* results_panel = nullptr;

 protected:
  bool& Flag() override { return start_game; }
  std::vector<Object*> Field() const override { return {ball, results_panel}; }
  Object* KeptHidden() const override { return ball; }
};

// The countdown of the speed screens and of reaction regime 6.
class StartTextControllerSpeed : public Behaviour<StartTextControllerSpeed, Countdown> {
 public:
  static constexpr const char* kClassName = "StartTextControllerSpeed";
  static bool start_game;

  static void DeclareShared(Fields& fields) { fields.Shared("start_game", start_game); }
  void Declare(Fields& fields) override;

  Object* ball = nullptr;
  Object* results_panel = nullptr;
  Object* points_exp = nullptr;

 protected:
  bool& Flag() override { return start_game; }
  std::vector<Object*> Field() const override { return {ball, results_panel, points_exp}; }
};

// The countdown of the three-ball reaction screen.
class StartTextControllerForReaction_5
    : public Behaviour<StartTextControllerForReaction_5, Countdown> {
 public:
  static constexpr const char* kClassName = "StartTextControllerForReaction_5";
  static bool start_game;

  static void DeclareShared(Fields& fields) { fields.Shared("start_game", start_game); }
  void Declare(Fields& fields) override;

  Object* results_panel = nullptr;
  Object* exp_text = nullptr;
  std::vector<Object*> balls = std::vector<Object*>(3, nullptr);

 protected:
  bool& Flag() override { return start_game; }
  std::vector<Object*> Field() const override;
};
