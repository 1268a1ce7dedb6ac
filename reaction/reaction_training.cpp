/*
 * Carries a training from its first attempt to its result panel. BeginTraining sets counter to 0,
 * Record files each time and moves counter on, and once counter reaches kAttempts,
 * FinishedOrWaiting runs the award and then the results. That order matters, because filling the
 * panel ends by using up the multiplier.
 */
#include "reaction/reaction_training.h"

#include "feedback/cue.h"
#include "progress/experience.h"
#include "progress/saved_keys.h"
#include "storage/store.h"
#include "texts/language.h"

std::string AveragePrefix(const Store& store) { return TextOf(store, TextId::kAveragePrefix); }

void RecordReactionTime(const Store& store, float time, std::int32_t counter,
                        std::vector<float>& times, float& med_time,
                        const std::vector<Object*>& times_text, Object* med_time_text) {
  // A counter outside the labels prints nothing, yet the time still enters the list and the
  // average.
  if (counter >= 0 && static_cast<std::size_t>(counter) < times_text.size()) {
    SetText(times_text[static_cast<std::size_t>(counter)], FormatReactionTime(time));
  }
  times.push_back(time);
  float sum = 0.0f;
  for (const float each : times) sum += each;
  // The append above keeps the divisor at 1 or more; 0.2, 0.3 and 0.4 give 0.9 / 3 = 0.3.
  med_time = sum / static_cast<float>(times.size());
  SetText(med_time_text, AveragePrefix(store) + FormatReactionTime(med_time));
}

void ReactionTraining::BeginTraining() {
  counter = 0;
  if (panel.result_panel) panel.result_panel->Hide();
  SetText(med_time_text, AveragePrefix(store()));
}

void ReactionTraining::Record(float time) {
  if (counter >= kAttempts) return;
  RecordReactionTime(store(), time, counter, times, med_time, times_text, med_time_text);
  // Once its label shows the time, which its mark follows.
  if (IsProbableAnticipation(time)) {
    Tell(engine(), Cue::Kind::kAnticipation, times_text[static_cast<std::size_t>(counter)]);
  }
  current_time = 0.0f;
  // Raised last, since the label and its mark both use this attempt's index.
  ++counter;
}

void ReactionTraining::Award() {
  FinishTraining(engine(), keys::kReactExp, med_time, GetReactionPoints());
}

void ReactionTraining::ShowResults() {
  if (panel.result_panel) panel.result_panel->Show();
  SetResultParams();
}

bool ReactionTraining::FinishedOrWaiting(bool& start_game) {
  if (counter < kAttempts) return !start_game;
  start_game = false;
  Award();
  object().Hide();
  ShowResults();
  return true;
}

void ReactionTraining::SetResultParams() {
  std::vector<Object*> new_records;
  FillReactionPanel(panel, store(), med_time, times, GetReactionPoints(), Records(), &new_records);
  // The cues wait until every label of the panel is filled.
  for (Object* line : new_records) Tell(engine(), Cue::Kind::kRecord, line);
}

float ReactionTraining::GetBestMedTimeEver() {
  // Not a plain read: BestEver stores med_time when it beats the kept record.
  return BestEver(store(), Records().best_average, med_time);
}

float ReactionTraining::GetBestTimeEver() {
  return BestEver(store(), Records().best, GetBestResult());
}

void ReactionTraining::DeclareRunningTimes(Fields& fields) {
  fields.Add("med_time", med_time).Add("current_time", current_time);
}

void ReactionTraining::DeclareAttemptLabels(Fields& fields) {
  fields.Add("med_time_text", med_time_text).Add("times_text", times_text).Add("times", times);
}
