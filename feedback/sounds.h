#pragma once

#include <span>
#include <vector>

#include "feedback/cue.h"

// The game's sounds, made by the game itself at start-up: nothing to ship. A cue's sound is
// a few notes (the cue kinds' table holds them), each a tone gliding from `from` to `to`
// hertz with a sharp attack and an exponential decay; `square` mixes in odd harmonics for a
// buzzier voice.
struct Note {
  float start;  // seconds
  float length;
  float from;
  float to;
  float loudness;
  float square = 0.0f;
};

// The samples of these notes, mono, from -1 to 1, at `sample_rate` per second; they start at
// once (no silence before them) and end faded out. None for no notes.
std::vector<float> SynthesiseNotes(std::span<const Note> notes, int sample_rate);
// The sound of a cue of that kind; none for a kind without one.
std::vector<float> SynthesiseSound(Cue::Kind kind, int sample_rate);

// What plays the cues' sounds: the window's audio device, the page's Web Audio.
class SoundOut {
 public:
  virtual ~SoundOut() = default;
  virtual void Play(Cue::Kind kind) = 0;
};

// What makes the device vibrate (the page, where the browser can).
class Buzzer {
 public:
  virtual ~Buzzer() = default;
  virtual void Vibrate(int milliseconds) = 0;
};
