#include "feedback/cue.h"

#include "engine/engine.h"

std::string_view CueWord(Cue::Kind kind) {
  switch (kind) {
    case Cue::Kind::kHit:
      return "hit";
    case Cue::Kind::kPenalty:
      return "penalty";
    case Cue::Kind::kEarly:
      return "early";
    case Cue::Kind::kMiss:
      return "miss";
    case Cue::Kind::kPoints:
      return "points";
    case Cue::Kind::kRecord:
      return "record";
    case Cue::Kind::kAnticipation:
      return "anticipation";
    case Cue::Kind::kTick:
      return "tick";
    case Cue::Kind::kGo:
      return "go";
    case Cue::Kind::kClick:
      return "click";
  }
  return "hit";
}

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
