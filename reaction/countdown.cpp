/*
 * Runs the wait before a training in one base class; the derived classes supply the start flag,
 * the objects to hide and, in one case, a ball to keep hidden. Waking lowers the flag and hides
 * the field, and updates count down until the field is shown and the flag raised. The two helper
 * components only read the countdown carried by the object they are given.
 */
#include "reaction/countdown.h"

#include "engine/engine.h"
#include "feedback/cue.h"
#include "numbers/numbers.h"
#include "texts/language.h"

bool StartTextController::start_game = false;
bool StartTextControllerSpeed::start_game = false;
bool StartTextControllerForReaction_5::start_game = false;

void Countdown::Wake() {
  // The flag is class-wide and outlives the screen, so without this a second training would find
  // it still raised from the first.
  Flag() = false;
  for (Object* object : Field()) {
    if (object) object->Hide();
  }
}

void Countdown::Update() {
  if (timer > 0.0f) {
    timer -= FrameTime();
    const std::int32_t seconds = SecondsShown();
    SetText(start_text, TextOf(store(), TextId::kCountdown) + FormatNumber(seconds));
    // Shown seconds are at least 1 and last_second_ starts at 0, so the first counting update also
    // ticks.
    if (seconds != last_second_) {
      last_second_ = seconds;
      Tell(engine(), Cue::Kind::kTick, start_text);
    }
  } else if (!ended_) {
    SetText(start_text, "");
    Flag() = true;
    for (Object* object : Field()) {
      if (object) object->Show();
    }
    timer = 0.0f;
    // Keeps this branch to a single run; the update that takes the timer to zero or below still
    // shows 1, and the end comes one update later.
    ended_ = true;
    Tell(engine(), Cue::Kind::kGo, start_text);
  }
  // Checked after the flag may have gone up, so the ball shown a moment ago is not hidden again.
  if (Object* ball = KeptHidden(); ball && !Flag()) ball->Hide();
}

namespace {

// The countdown that a screen's object carries, if any.
const Countdown* CountdownOn(const Object* object) {
  return object ? object->Get<Countdown>() : nullptr;
}

}  // namespace

std::int32_t Countdown::SecondsShown() const {
  // Never shows 0: 2.6 seconds left give 3, 1.4 give 1, and 0.3 also gives 1.
  return static_cast<std::int32_t>(timer > 1.0f ? RoundToWhole(timer) : 1.0f);
}

void CountdownNumber::Declare(Fields& fields) {
  fields.Add("countdown", countdown).Add("number_text", number_text);
}

void CountdownNumber::Update() {
  const Countdown* running = CountdownOn(countdown);
  // The timer is tested too, because Running() stays true for one more update after the time has
  // run out.
  const bool shown = running && running->Running() && running->timer > 0.0f;
  if (number_text) number_text->SetShown(shown);
  if (shown) SetText(number_text, FormatNumber(running->SecondsShown()));
}

void HiddenDuringPlay::Declare(Fields& fields) {
  fields.Add("countdown", countdown).Add("objects", objects);
}

void HiddenDuringPlay::Update() {
  const Countdown* running = CountdownOn(countdown);
  // With no countdown on the object this does not return, and the objects are hidden from the
  // first update.
  if (running && running->Running()) return;
  for (Object* object : objects) {
    if (object) object->Hide();
  }
}

namespace {

void DeclareCountdown(Fields& fields, Object*& start_text, float& timer) {
  fields.Add("start_text", start_text).Add("timer", timer);
}

}  // namespace

void StartTextController::Declare(Fields& fields) {
  DeclareShared(fields);
  DeclareCountdown(fields, start_text, timer);
  fields.Add("ball", ball).Add("results_panel", results_panel);
}

void StartTextControllerSpeed::Declare(Fields& fields) {
  DeclareShared(fields);
  DeclareCountdown(fields, start_text, timer);
  fields.Add("ball", ball).Add("results_panel", results_panel).Add("points_exp", points_exp);
}

void StartTextControllerForReaction_5::Declare(Fields& fields) {
  DeclareShared(fields);
  DeclareCountdown(fields, start_text, timer);
  fields.Add("results_panel", results_panel).Add("exp_text", exp_text).Add("balls", balls);
}

std::vector<Object*> StartTextControllerForReaction_5::Field() const {
  std::vector<Object*> field = balls;
  field.push_back(results_panel);
  field.push_back(exp_text);
  return field;
}
