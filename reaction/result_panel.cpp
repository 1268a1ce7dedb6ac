/*
 * Turns a finished training's times into the result panel's labels and keeps the two records in
 * the store. FillReactionPanel drives it: BestResult picks the training's fastest time, and
 * BestEver compares each result with its stored record, writing the store when it is beaten.
 */
#include "reaction/result_panel.h"

#include <algorithm>
#include <variant>

#include "engine/object.h"
#include "numbers/numbers.h"
#include "progress/experience.h"
#include "progress/records.h"
#include "progress/stored_values.h"
#include "reaction/reaction_training.h"
#include "storage/store.h"
#include "texts/moment_texts.h"

void ReactionResultPanel::Declare(Fields& fields) {
  fields.Add("result_panel", result_panel)
      .Add("result_med_time_text", result_med_time_text)
      .Add("result_best_time_text", result_best_time_text)
      .Add("result_your_point_text", result_your_point_text)
      .Add("result_med_time_best_text", result_med_time_best_text)
      .Add("result_best_time_best_text", result_best_time_best_text)
      .Add("anticipation_note_text", anticipation_note_text);
}

float BestResult(const std::vector<float>& times) {
  // No attempts give 0, so front() is reached only with a time in the list.
  if (times.empty()) return 0.0f;
  float best = times.front();
  for (std::size_t i = 1; i < times.size(); ++i) {
    if (!(best < times[i])) best = times[i];
  }
  return best;
}

float BestEver(Store& store, std::string_view key, float result, bool* beaten) {
  // A record that is missing (or no real time) is no record: it would read as 0, which no
  // training beats, and the player's real times would never be kept.
  const std::optional<float> kept = ReadTimeRecord(store, key);
  // On a tie the kept record stands: with 0.25 kept, 0.25 writes nothing, while 0.24 is stored.
  if (kept && *kept <= result) return *kept;
  // Set to true but never cleared, so the caller has to start it at false.
  if (beaten) *beaten = true;
  store.SetFloat(key, result);
  return result;
}

std::string FormatReactionTime(float seconds) { return ReactionTimeText(seconds); }

void FillReactionPanel(const ReactionResultPanel& panel, Store& store, float med_time,
                       const std::vector<float>& times, std::int32_t points, RecordKeys keys,
                       std::vector<Object*>* new_records) {
  bool average_beaten = false;
  bool best_beaten = false;
  SetText(panel.result_med_time_text, FormatReactionTime(med_time));
  SetText(panel.result_best_time_text, FormatReactionTime(BestResult(times)));
  SetText(panel.result_your_point_text, FormatNumber(ExperienceFor(store, points)));
  // The label shows the record as it stands after this training, so a result that has just beaten
  // it appears here too.
  SetText(panel.result_med_time_best_text,
          FormatReactionTime(BestEver(store, keys.best_average, med_time, &average_beaten)));
  SetText(panel.result_best_time_best_text,
          FormatReactionTime(BestEver(store, keys.best, BestResult(times), &best_beaten)));
  if (new_records && average_beaten) new_records->push_back(panel.result_med_time_best_text);
  if (new_records && best_beaten) new_records->push_back(panel.result_best_time_best_text);
  // One marked attempt is enough; the limit itself is not marked, so 0.09 counts and 0.1 does not.
  const bool marked = std::any_of(times.begin(), times.end(), IsProbableAnticipation);
  SetText(panel.anticipation_note_text,
          marked ? AnticipationNoteText(store, FormatNumber(kProbableAnticipationBelow)) : "");
  if (panel.anticipation_note_text) panel.anticipation_note_text->SetShown(marked);
  // Has to stay after ExperienceFor above, which works out the shown experience from the store.
  UseUpMultiplier(store);
}
