/*
 * Builds a cue from a game object and hands it to the engine's sink; with no sink, nothing is
 * built. Tell sets the kind, text and stamps and leaves the placing to PlaceCue, which can also be
 * run again on an existing cue without touching those.
 */
#include "feedback/cue.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/text_width.h"

namespace {

// Where the object's label's widest line ends to the right, drawn at its height.
float TextEnd(const Object& object) {
  const float x = object.position().x;
  const auto& label = object.label();
  if (!label || label->text.empty()) return x;
  const float height = DrawnHeight(*label);
  float width = 0.0f;
  for (const std::string_view line : LabelLines(*label)) {
    // TextWidth answers in shares of the line's height: 2.5 at a height of 0.4 is 1 unit, so a
    // centred label ends 0.5 right of x.
    width = std::max(width, TextWidth(line) * height);
  }
  switch (label->align) {
    case Align::kLeft:
      return x + width;
    case Align::kRight:
      return x;
    case Align::kCentre:
      break;
  }
  return x + width * 0.5f;
}

}  // namespace

void Tell(const Engine& engine, Cue::Kind kind, const Object* at, std::string text) {
  CueSink* sink = engine.services().cues;
  if (!sink) return;
  Cue cue;
  cue.kind = kind;
  cue.text = std::move(text);
  if (at) {
    PlaceCue(*at, &cue);
    if (at->beyond_field()) cue.placed_by_view = at;
  }
  cue.time = engine.real_time();
  cue.screen = engine.screen_loads();
  sink->Heard(cue);
}

void PlaceCue(const Object& at, Cue* cue) {
  cue->at = at.position();
  cue->size = at.size();
  if (at.sprite()) cue->colour = at.sprite()->colour;
  cue->overlay = at.persistent();
  cue->text_end = TextEnd(at);
  cue->turned = at.engine().view().turned;
  // The search starts at the parent, so an object is not its own room; with no drawn holder the
  // cue keeps the room it had, the field in a new cue.
  for (const Object* holder = at.parent(); holder; holder = holder->parent()) {
    if (!holder->sprite()) continue;
    cue->room_centre = {holder->position().x, holder->position().y};
    cue->room_size = holder->size();
    break;
  }
}
