#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fields.h"

class Object;
class Store;

// A reaction regime's two records: best single time and best average, lower is better.
struct RecordKeys {
  std::string_view best;
  std::string_view best_average;
};

// The reaction result panel, the same for every reaction regime: its labels, and how a
// finished training fills them and keeps its records.
struct ReactionResultPanel {
  Object* result_panel = nullptr;
  Object* result_med_time_text = nullptr;
  Object* result_best_time_text = nullptr;
  Object* result_your_point_text = nullptr;
  Object* result_med_time_best_text = nullptr;
  Object* result_best_time_best_text = nullptr;
  // Shown once an attempt of the training was marked as a probable anticipation: what the
  // mark means. Hidden otherwise.
  Object* anticipation_note_text = nullptr;

  void Declare(Fields& fields);
};

// The smallest recorded time of a training (the regimes' GetBestResult).
float BestResult(const std::vector<float>& times);

// The record after this result: a smaller result is stored and returned; an equal or worse
// one stores nothing and the stored record is returned (GetBestMedTimeEver, GetBestTimeEver).
// Without a stored record the result becomes the record; `beaten` is set when it is stored.
float BestEver(Store& store, std::string_view key, float result, bool* beaten = nullptr);

// SetResultParams: the training's average and best time, the experience just awarded (the
// points × the experience factor, read again from the store), the records after the training
// (storing new ones), what an attempt's "≈" means where one was marked, and then the
// multiplier used up. The labels of the records just stored
// are added to `new_records`.
void FillReactionPanel(const ReactionResultPanel& panel, Store& store, float med_time,
                       const std::vector<float>& times, std::int32_t points, RecordKeys keys,
                       std::vector<Object*>* new_records = nullptr);

// A reaction time as the labels show it: rounded to 4 places, ties to even.
std::string FormatReactionTime(float seconds);
