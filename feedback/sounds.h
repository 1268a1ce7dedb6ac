#pragma once

#include <string_view>
#include <vector>

// The game's sounds, made by the game itself at start-up: nothing to ship.
enum class Sound { kTick, kGo, kHit, kPenalty, kEarly, kMiss, kRecord, kClick };
inline constexpr Sound kAllSounds[] = {Sound::kTick,  Sound::kGo,   Sound::kHit,    Sound::kPenalty,
                                       Sound::kEarly, Sound::kMiss, Sound::kRecord, Sound::kClick};

// The word that names a sound, as the runner prints it.
std::string_view SoundWord(Sound sound);

// The sound's samples, mono, from -1 to 1, at `sample_rate` per second; each starts at once
// (no silence before it) and ends faded out.
std::vector<float> SynthesiseSound(Sound sound, int sample_rate);

// What plays the sounds: the window's audio device, the page's Web Audio.
class SoundOut {
 public:
  virtual ~SoundOut() = default;
  virtual void Play(Sound sound) = 0;
};

// What makes the device vibrate (the page, where the browser can).
class Buzzer {
 public:
  virtual ~Buzzer() = default;
  virtual void Vibrate(int milliseconds) = 0;
};
