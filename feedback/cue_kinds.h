#pragma once

#include <span>
#include <string_view>

#include "feedback/cue.h"
#include "feedback/effect_views.h"
#include "feedback/sounds.h"

// Everything the presentation knows of a kind of cue, in one row: adding a kind is one row
// (and its name in Cue::Kind).
struct CueKindRow {
  Cue::Kind kind;
  // Its effect's and its sound's word, as the runner prints them.
  std::string_view word;
  // Its sound's notes; none: it is not heard (points ring with their hit).
  std::span<const Note> sound;
  // Cues of one moment (the two records of one panel) are heard once.
  bool heard_once_a_moment;
  // How long its effect is seen, in seconds of real time: 0 for none, infinity for as long
  // as its screen.
  double length;
  // What its effect looks like; null when it has none.
  ViewMaker views;
  // How long a device vibrates for it, in milliseconds, where vibration is on; 0: not at all.
  int buzz_milliseconds;
};

// The rows, in the order of Cue::Kind.
std::span<const CueKindRow> CueKinds();
const CueKindRow& RowOf(Cue::Kind kind);
inline std::string_view CueWord(Cue::Kind kind) { return RowOf(kind).word; }
