#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "reaction/result_panel.h"

// What the reaction regimes that run on one component share: ten attempts whose times are
// printed one per label, the running average with its language prefix, and the reaction
// result panel. Each regime gives its points table and its two record keys.
class ReactionTraining : public Component {
 public:
  static constexpr int kAttempts = 10;

  virtual std::int32_t GetReactionPoints() const = 0;
  virtual RecordKeys Records() const = 0;

  void SetResultParams();
  float GetBestResult() const { return BestResult(times); }
  float GetBestMedTimeEver();
  float GetBestTimeEver();

  std::int32_t counter = 0;
  float time_before_yellow = 0.0f;
  float med_time = 0.0f;
  float current_time = 0.0f;
  Object* med_time_text = nullptr;
  std::vector<Object*> times_text = std::vector<Object*>(kAttempts, nullptr);
  std::vector<float> times;
  ReactionResultPanel panel;

 protected:
  // The common start: no attempts, panel hidden, the bare average prefix.
  void BeginTraining();
  // Records an attempt: its label, the list, the new average and its label; then the next
  // attempt's time starts at 0. A training never holds more than ten attempts: a time that
  // comes after the tenth (two presses reaching one frame) is dropped.
  void Record(float time);
  // The experience award with this regime's points.
  void Award();
  // The result panel shown and filled.
  void ShowResults();
  // The first step of the update of a regime on its own ball. Once ten attempts are recorded
  // it lowers the countdown's flag and finishes the training: the award, the ball hidden, the
  // result panel shown and filled. True when the update stops there: the training has just
  // finished, or the flag is down.
  bool FinishedOrWaiting(bool& start_game);
  // The declarations of the fields above, each at its place in the regime's own order.
  void DeclareCounter(Fields& fields) { fields.Add("counter", counter); }
  void DeclareRunningTimes(Fields& fields);
  void DeclareAttemptLabels(Fields& fields);
  void DeclareTimes(Fields& fields) {
    DeclareRunningTimes(fields);
    DeclareAttemptLabels(fields);
  }
};

// A time too short to be a reaction to the signal: the press probably came before it. Only
// marked beside the value; the value and the records are untouched.
inline constexpr float kProbableAnticipationBelow = 0.1f;
inline bool IsProbableAnticipation(float time) { return time < kProbableAnticipationBelow; }

// The prefix of the running average label, in the current language: "Average:     ".
std::string AveragePrefix(const Store& store);

// Records a time: printed at index `counter` of the labels, appended to `times`, the average
// recomputed (a 32-bit sum in list order over the count) and printed after its prefix.
void RecordReactionTime(const Store& store, float time, std::int32_t counter,
                        std::vector<float>& times, float& med_time,
                        const std::vector<Object*>& times_text, Object* med_time_text);
