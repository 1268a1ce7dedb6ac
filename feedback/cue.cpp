#include "feedback/cue.h"

#include "engine/engine.h"

void Tell(const Engine& engine, Cue::Kind kind, const Object* at, std::string text) {
  CueSink* sink = engine.services().cues;
  if (!sink) return;
  Cue cue;
  cue.kind = kind;
  cue.text = std::move(text);
  if (at) {
    cue.at = at->position();
    cue.size = at->size();
    if (at->sprite()) cue.colour = at->sprite()->colour;
  }
  cue.time = engine.real_time();
  cue.screen = engine.screen_loads();
  sink->Heard(cue);
}
