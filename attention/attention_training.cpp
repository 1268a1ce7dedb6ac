/*
 * Drives a training from one update loop gated by the class-wide flag
 * StartTextController::start_game, which Update waits for and lowers at the end. Start resets the
 * counts and arms the placing; the first update past the gate places the balls, and time then adds
 * up until the subclass reports all pressed. SetResultParams closes the training, settling the
 * record through ReturnBestTime and BestTimeAfter.
 */
#include "attention/attention_training.h"

#include <variant>

#include "engine/engine.h"
#include "engine/random.h"
#include "feedback/cue.h"
#include "numbers/numbers.h"
#include "progress/experience.h"
#include "progress/records.h"
#include "progress/saved_keys.h"
#include "progress/stored_values.h"
#include "reaction/countdown.h"
#include "storage/store.h"

namespace {

std::string Rounded(float seconds) { return WholeSecondsText(seconds); }

}  // namespace

void AttentionTraining::DeclareRest(Fields& fields) {
  fields.Add("left_up_pos", left_up_pos)
      .Add("right_down_pos", right_down_pos)
      .Add("rand_x", rand_x)
      .Add("rand_y", rand_y)
      .Add("time", time)
      .Add("place_balls", place_balls)
      .Add("time_t", time_t)
      .Add("result_panel", result_panel)
      .Add("res_time_text", res_time_text)
      .Add("best_time_text", best_time_text)
      .Add("exp_text", exp_text);
  fields.Op("SetResultParams", [this] { SetResultParams(); });
}

void AttentionTraining::Start() {
  if (result_panel) result_panel->Hide();
  ResetCounts();
  time = 0.0f;
  place_balls = true;
  SetText(time_t, FormatNumber(time));
}

void AttentionTraining::Update() {
  if (!StartTextController::start_game) return;
  if (place_balls) {
    PlaceBalls();
    place_balls = false;
  }
  // The clock starts in the update that places the balls.
  time += FrameTime();
  SetText(time_t, Rounded(time));
  if (!AllPressed()) return;
  // Once this is down the next update returns at the top, which keeps the award below to a single
  // one.
  StartTextController::start_game = false;
  ClearField();
  FinishTraining(engine(), keys::kAttentionExp, time, GetAttentionPoints());
  if (result_panel) result_panel->Show();
  SetResultParams();
}

void AttentionTraining::PlaceCopies(const Object& original, std::int32_t count,
                                    std::vector<Object*>* placed) {
  // A missing corner counts as the origin. Each place is drawn on its own, so copies may overlap,
  // and z is 0 whatever the corners hold.
  const Vec3 corner = left_up_pos ? left_up_pos->position() : Vec3{};
  const Vec3 opposite = right_down_pos ? right_down_pos->position() : Vec3{};
  for (std::int32_t i = 0; i < count; ++i) {
    rand_x = random().Float(corner.x, opposite.x);
    rand_y = random().Float(corner.y, opposite.y);
    Object& copy = engine().Instantiate(original, {rand_x, rand_y, 0.0f});
    if (placed) placed->push_back(&copy);
  }
}

// More than a reader: it may store the time and raise record_beaten_. Without a key nothing is
// stored and the time itself is the best.
float AttentionTraining::ReturnBestTime() {
  const std::optional<std::string_view> key = RecordKey();
  if (!key) return time;
  return BestTimeAfter(store(), *key, time, &record_beaten_);
}

void AttentionTraining::SetResultParams() {
  SetText(res_time_text, Rounded(time));
  // The record keeps the unrounded time.
  SetText(best_time_text, Rounded(ReturnBestTime()));
  if (record_beaten_) Tell(engine(), Cue::Kind::kRecord, best_time_text);
  // BestTimeAfter raises the flag but never lowers it, so without this a second call would
  // announce the same record again.
  record_beaten_ = false;
  // The experience just awarded: the multiplier is used up only afterwards.
  SetText(exp_text, FormatNumber(ExperienceFor(store(), GetAttentionPoints())));
  UseUpMultiplier(store());
}

float BestTimeAfter(Store& store, std::string_view key, float time, bool* beaten) {
  // Every time record follows one rule (ReadTimeRecord): a missing or damaged one is no
  // record, so the player's time is kept; a 0 that was never set would block every record.
  const std::optional<float> kept = ReadTimeRecord(store, key);
  // With 12.5 kept, a time of 13 returns 12.5 and writes nothing, 12.5 is written again without
  // counting as beaten, and 11 is stored and counts.
  if (kept && *kept < time) return *kept;
  if (beaten && (!kept || time < *kept)) *beaten = true;
  store.SetFloat(key, time);
  return time;
}
