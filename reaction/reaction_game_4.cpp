/*
 * Runs a search among many balls with one controller and a press handler on each ball. The
 * controller counts down the wait, colours the drawn ball yellow and times it; the pressed ball
 * turns itself red, starts the next wait and raises back_to_red, which the controller's next
 * update turns into a recorded attempt. The shared counter then ends the training: at kAttempts
 * the balls hide themselves and the controller fills the result panel. These shared values outlive
 * the screen, so the counter is reset when a ball wakes and the flag, clock and wait when the
 * controller starts.
 */
#include "reaction/reaction_game_4.h"

#include <array>

#include "engine/engine.h"
#include "engine/random.h"
#include "feedback/ball_colours.h"
#include "feedback/cue.h"
#include "progress/experience.h"
#include "progress/points.h"
#include "progress/saved_keys.h"
#include "reaction/countdown.h"
#include "storage/store.h"
#include "texts/feedback_texts.h"

float SpecialReactionGame::time_before_yellow = 0.0f;
float SpecialReactionGame::med_time = 0.0f;
float SpecialReactionGame::current_time = 0.0f;
bool SpecialReactionGame::back_to_red = false;
std::int32_t ReactionGame_4::counter = 0;

namespace {

constexpr std::array<PointsBand, 5> kPoints{
    {{1.2f, 1}, {1.0f, 2}, {0.7f, 5}, {0.3f, 10}, {0.18f, 20}}};

constexpr RecordKeys kRecords{keys::kR4Best, keys::kR4BestAve};

}  // namespace

void SpecialReactionGame::DeclareTimers(Fields& fields) {
  fields.Shared("time_before_yellow", time_before_yellow)
      .Shared("med_time", med_time)
      .Shared("current_time", current_time);
}

void SpecialReactionGame::DeclareShared(Fields& fields) {
  DeclareTimers(fields);
  fields.Shared("back_to_red", back_to_red);
}

void SpecialReactionGame::Declare(Fields& fields) {
  fields.Add("balls", balls);
  DeclareTimers(fields);
  fields.Add("med_time_text", med_time_text)
      .Add("times_text", times_text)
      .Add("times", times)
      .Add("rand", rand)
      .Shared("back_to_red", back_to_red);
  panel.Declare(fields);
}

// Null when rand lies outside the list: with 12 balls, 0 to 11 are valid and 12 gives null.
Object* SpecialReactionGame::YellowBall() const {
  if (rand < 0 || static_cast<std::size_t>(rand) >= balls.size()) return nullptr;
  return balls[static_cast<std::size_t>(rand)];
}

// Any ball may come, the same one again too.
void SpecialReactionGame::DrawBall() { rand = random().Int(0, static_cast<int>(balls.size())); }

// It may start while the countdown still runs: the balls stay hidden until it ends.
void SpecialReactionGame::Start() {
  if (panel.result_panel) panel.result_panel->Hide();
  SetText(med_time_text, AveragePrefix(store()));
  back_to_red = false;
  current_time = 0.0f;
  if (!StartTextController::start_game) {
    for (Object* ball : balls) {
      if (ball) ball->Hide();
    }
  }
  time_before_yellow = random().Float(2.0f, 3.6f);
  DrawBall();
}

void SpecialReactionGame::Update() {
  if (StartTextController::start_game && ReactionGame_4::counter < kAttempts) {
    for (Object* ball : balls) {
      if (ball) ball->Show();
    }
    if (time_before_yellow > 0.0f) {
      time_before_yellow -= FrameTime();
    } else {
      // Loses no press, because a press sets a wait of at least 2.2 seconds together with the
      // flag, and the next update therefore takes the waiting branch.
      back_to_red = false;
      SetColour(YellowBall(), kYellow);
      // The time grows by whole frames and stops with the press: at 0.02 seconds a frame, a press
      // after 15 yellow updates is recorded as about 0.3 seconds.
      current_time += FrameTime();
    }
    // A press has already started the next wait, so it is recorded in a waiting update.
    if (back_to_red) RecordPress();
  } else if (ReactionGame_4::counter >= kAttempts && !finished_) {
    // Reached in the update after the last attempt was recorded; finished_ keeps the experience
    // from being granted again in later updates.
    Finish();
  }
}

void SpecialReactionGame::RecordPress() {
  // rand still names the pressed ball here, so this has to come before DrawBall picks the next
  // one.
  SetColour(YellowBall(), kRed);
  // The counter is raised only further down, so here it is the zero-based index of this attempt:
  // the first uses slot 0, the tenth slot 9.
  RecordReactionTime(store(), current_time, ReactionGame_4::counter, times, med_time, times_text,
                     med_time_text);
  // Once its label shows the time, which its mark follows.
  if (IsProbableAnticipation(current_time) && ReactionGame_4::counter >= 0 &&
      static_cast<std::size_t>(ReactionGame_4::counter) < times_text.size()) {
    Tell(engine(), Cue::Kind::kAnticipation,
         times_text[static_cast<std::size_t>(ReactionGame_4::counter)]);
  }
  // Cleared only after the recording and the anticipation check have used it; the next yellow
  // phase adds to it from zero.
  current_time = 0.0f;
  ++ReactionGame_4::counter;
  DrawBall();
  back_to_red = false;
}

void SpecialReactionGame::Finish() {
  finished_ = true;
  FinishTraining(engine(), keys::kReactExp, med_time, ReactionGame_4::GetReactionPoints());
  if (panel.result_panel) panel.result_panel->Show();
  SetResultParams();
}

void SpecialReactionGame::SetResultParams() {
  std::vector<Object*> new_records;
  FillReactionPanel(panel, store(), med_time, times, ReactionGame_4::GetReactionPoints(), kRecords,
                    &new_records);
  // The cues follow once the panel is filled, one for each line reported as a new record.
  for (Object* line : new_records) Tell(engine(), Cue::Kind::kRecord, line);
}

float SpecialReactionGame::GetBestMedTimeEver() {
  return BestEver(store(), kRecords.best_average, med_time);
}

float SpecialReactionGame::GetBestTimeEver() {
  return BestEver(store(), kRecords.best, GetBestResult());
}

std::int32_t ReactionGame_4::GetReactionPoints() {
  return PointsOf(SpecialReactionGame::med_time, kPoints, 50);
}

void ReactionGame_4::Wake() {
  // Every ball resets the same shared counter, which does no harm as long as all of them wake
  // before the first attempt is recorded.
  counter = 0;
  SetColour(&object(), kRed);
}

void ReactionGame_4::Update() {
  // The controller shows the balls only while the counter is below the limit, so it does not undo
  // this.
  if (counter >= SpecialReactionGame::kAttempts) object().Hide();
}

void ReactionGame_4::Press() {
  if (!HasColour(&object(), kYellow)) {
    // A red ball is ignored; the player hears why: no ball has changed yet, or another has.
    if (StartTextController::start_game) {
      // A wait still above zero means that no ball is yellow yet; otherwise another one is.
      // Neither press touches the clock or the counter, so a wrong ball costs only the time that
      // goes on running.
      if (SpecialReactionGame::time_before_yellow > 0.0f) {
        Tell(engine(), Cue::Kind::kEarly, &object(), TooEarlyText(store()));
      } else {
        Tell(engine(), Cue::Kind::kMiss, &object(), WrongBallText(store()));
      }
    }
    return;
  }
  Tell(engine(), Cue::Kind::kHit, &object());
  SpecialReactionGame::back_to_red = true;
  SetColour(&object(), kRed);
  // Set here and not in the controller, so that its next update neither adds to the time nor
  // colours the ball yellow again before recording the press.
  SpecialReactionGame::time_before_yellow = random().Float(2.2f, 3.6f);
}
