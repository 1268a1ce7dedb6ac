/*
 * Maps a cue's kind to a fixed word. The words are literals, so the returned views stay valid
 * throughout the program; a value that no case matches gives "hit".
 */
#include "engine/cue.h"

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
