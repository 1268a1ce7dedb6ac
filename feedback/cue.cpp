#include "feedback/cue.h"

#include "engine/engine.h"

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
  for (const Object* holder = at.parent(); holder; holder = holder->parent()) {
    if (!holder->sprite()) continue;
    cue->room_centre = {holder->position().x, holder->position().y};
    cue->room_size = holder->size();
    break;
  }
}
