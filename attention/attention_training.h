#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

class Store;

// What the attention trainings share. When the countdown ends, copies of hidden template
// balls are scattered over a rectangle all at once; the clock runs from that update until the
// update in which the last needed ball has been pressed; then the flag goes down, experience
// is awarded once, the result panel shows the time, the record and the experience, and the
// multiplier is used up. Each training gives its ball counts, its points table and its record.
class AttentionTraining : public Component {
 public:
  void Start() override;
  void Update() override;

  virtual std::int32_t GetAttentionPoints() const = 0;
  float ReturnBestTime();
  void SetResultParams();

  Object* ball = nullptr;  // a hidden template: it never takes part itself
  Object* left_up_pos = nullptr;
  Object* right_down_pos = nullptr;
  float rand_x = 0.0f;
  float rand_y = 0.0f;
  float time = 0.0f;
  bool place_balls = false;
  Object* time_t = nullptr;
  Object* result_panel = nullptr;
  Object* res_time_text = nullptr;
  Object* best_time_text = nullptr;
  Object* exp_text = nullptr;

 protected:
  // The class-wide values of a fresh training: the ball counts and no ball pressed yet.
  virtual void ResetCounts() = 0;
  virtual void PlaceBalls() = 0;
  virtual bool AllPressed() const = 0;
  // What is left on the field when the training ends.
  virtual void ClearField() {}
  // The record of this training; none on a screen that keeps no record.
  virtual std::optional<std::string_view> RecordKey() const = 0;

  // Creates `count` shown copies of `original`, each at a fresh random place of the
  // rectangle, and notes them in `placed` when given.
  void PlaceCopies(const Object& original, std::int32_t count,
                   std::vector<Object*>* placed = nullptr);
  // The declarations of the fields above, each at its place in the training's own order.
  void DeclareTemplate(Fields& fields) { fields.Add("ball", ball); }
  void DeclareRest(Fields& fields);

 private:
  bool record_beaten_ = false;  // the last ReturnBestTime stored a new record
};

// The best time after a training of `time`: lower is better and an equal time is written
// again. A missing, unreadable, negative or endless record counts as none (as the reaction
// records do), so the time becomes the record.
float BestTimeAfter(Store& store, std::string_view key, float time, bool* beaten = nullptr);
