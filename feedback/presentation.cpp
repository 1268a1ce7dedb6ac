/*
 * Answers each cue as it arrives with a sound, a vibration and a stored effect, as its kind's row
 * says. Asking for the views drops the effects that are over, then rebuilds the whole list: colour
 * marks first, then the shapes of the effects still running. Cue times and the `now` passed in
 * must come from one clock, since they are compared directly.
 */
#include "feedback/presentation.h"

#include <algorithm>
#include <cmath>

#include "engine/view.h"
#include "feedback/colour_marks.h"

// -1 equals no cue time of 0 or later, so the first cue of a kind is heard even at time 0.
Presentation::Presentation(const Settings& settings)
    : settings_(settings), last_heard_(CueKinds().size(), -1.0) {}

void Presentation::Heard(const Cue& cue) {
  const CueKindRow& row = RowOf(cue.kind);
  if (row.length > 0.0) {
    // An infinite length gives an infinite end, so only a change of screen removes that effect. A
    // row with a length needs a maker too: AppendViews calls it without a check.
    effects_.push_back({cue, cue.time + row.length});
    if (notes_) notes_->Effect(row.word);
  }
  if (!row.sound.empty()) Play(row, cue.time);
  if (row.buzz_milliseconds > 0 && buzzer_ && settings_.On(Setting::kVibration)) {
    buzzer_->Vibrate(row.buzz_milliseconds);
  }
}

void Presentation::Play(const CueKindRow& row, double time) {
  if (!settings_.On(Setting::kSound)) return;
  if (row.heard_once_a_moment) {
    double& last = last_heard_[static_cast<std::size_t>(row.kind)];
    // Two records at 12.5: the first stores 12.5 and plays, the second stops here, though Heard
    // has already started its effect.
    if (time == last) return;
    last = time;
  }
  if (notes_) notes_->Sound(row.word);
  if (sound_out_) sound_out_->Play(row.kind);
}

const std::vector<EffectView>& Presentation::Views(double now, std::uint64_t screen,
                                                   const std::vector<const Object*>& order) {
  std::erase_if(effects_, [&](const Effect& effect) {
    return effect.ends <= now || effect.cue.screen != screen;
  });
  views_.clear();
  if (settings_.On(Setting::kColourCues)) AppendColourMarks(order);
  const bool still = settings_.On(Setting::kReducedMotion);
  for (const Effect& effect : effects_) AppendViews(effect, now, still);
  return views_;
}

void Presentation::AppendColourMarks(const std::vector<const Object*>& order) {
  for (const Object* object : order) {
    if (!object->shown() || !object->sprite() || object->sprite()->shape != SpriteShape::kCircle)
      continue;
    const Point2 centre{object->position().x, object->position().y};
    std::optional<EffectView> mark =
        ColourMarkOf(object->sprite()->colour, centre, object->size().x * 0.5f);
    if (!mark) continue;
    mark->z = object->position().z;
    mark->overlay = object->persistent();
    views_.push_back(std::move(*mark));
  }
}

void Presentation::AppendViews(const Effect& effect, double now, bool still) {
  // What the view places may have moved since (the screen turned): the effect goes with it.
  // Its screen is up, so the object is there.
  Cue placed;
  if (effect.cue.placed_by_view) {
    placed = effect.cue;
    PlaceCue(*effect.cue.placed_by_view, &placed);
  }
  const Cue& cue = effect.cue.placed_by_view ? placed : effect.cue;
  const float age = static_cast<float>(std::max(0.0, now - cue.time));
  const float done =
      std::isinf(effect.ends) ? 0.0f : age / static_cast<float>(effect.ends - cue.time);
  // Where this effect's shapes begin, so that the steps below leave the colour marks and earlier
  // effects alone.
  const std::size_t first = views_.size();
  if (!cue.turned) {
    RowOf(cue.kind).views({cue, age, done, still}, &views_);
  } else {
    // Worked out as the screen shows it, so that a row's frame runs across the screen and
    // sparkles drift along it, then turned back into the world with the field.
    View turn;
    turn.turned = true;
    Cue seen = cue;
    const Point2 at = ToScreen(turn, {cue.at.x, cue.at.y});
    seen.at = {at.x, at.y, cue.at.z};
    seen.size = OnScreen(turn, cue.size);
    // The text's length is not turned: with at.x 2, text_end 3.5 and a screen x of -4 this gives
    // -2.5, still 1.5 further on.
    seen.text_end = at.x + (cue.text_end - cue.at.x);
    seen.room_centre = ToScreen(turn, cue.room_centre);
    seen.room_size = OnScreen(turn, cue.room_size);
    RowOf(cue.kind).views({seen, age, done, still}, &views_);
    // `lift` is not turned back, being an offset on the screen already.
    for (std::size_t i = first; i < views_.size(); ++i) {
      views_[i].centre = ToWorld(turn, views_[i].centre);
      views_[i].size = OnScreen(turn, views_[i].size);
    }
  }
  for (std::size_t i = first; i < views_.size(); ++i) {
    views_[i].z = cue.at.z;
    views_[i].overlay = cue.overlay;
  }
}
