#include "feedback/sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

std::string_view SoundWord(Sound sound) {
  switch (sound) {
    case Sound::kTick:
      return "tick";
    case Sound::kGo:
      return "go";
    case Sound::kHit:
      return "hit";
    case Sound::kPenalty:
      return "penalty";
    case Sound::kEarly:
      return "early";
    case Sound::kMiss:
      return "miss";
    case Sound::kRecord:
      return "record";
    case Sound::kClick:
      return "click";
  }
  return "click";
}

namespace {

// One note: a tone gliding from `from` to `to` hertz, with a sharp attack and an
// exponential decay; `square` mixes in odd harmonics for a buzzier voice.
struct Note {
  float start;  // seconds
  float length;
  float from;
  float to;
  float loudness;
  float square = 0.0f;
};

void AddNote(const Note& note, int sample_rate, std::vector<float>* samples) {
  const auto first = static_cast<std::size_t>(note.start * static_cast<float>(sample_rate));
  const auto count = static_cast<std::size_t>(note.length * static_cast<float>(sample_rate));
  if (samples->size() < first + count) samples->resize(first + count, 0.0f);
  double phase = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(count);
    const float hertz = note.from + (note.to - note.from) * t;
    phase += 2.0 * std::numbers::pi * hertz / sample_rate;
    const float attack =
        std::min(1.0f, static_cast<float>(i) / (0.002f * static_cast<float>(sample_rate)));
    const float envelope = attack * std::exp(-4.0f * t) * (1.0f - t);
    float wave = static_cast<float>(std::sin(phase));
    if (note.square > 0.0f) {
      wave += note.square *
              static_cast<float>(std::sin(3.0 * phase) / 3.0 + std::sin(5.0 * phase) / 5.0);
    }
    (*samples)[first + i] += note.loudness * envelope * wave;
  }
}

std::vector<Note> NotesOf(Sound sound) {
  switch (sound) {
    case Sound::kTick:
      return {{0.0f, 0.06f, 1000.0f, 1000.0f, 0.35f}};
    case Sound::kGo:
      return {{0.0f, 0.25f, 1320.0f, 1320.0f, 0.4f}};
    case Sound::kHit:
      return {{0.0f, 0.09f, 660.0f, 990.0f, 0.45f}};
    case Sound::kPenalty:
      return {{0.0f, 0.3f, 220.0f, 140.0f, 0.45f, 0.8f}};
    case Sound::kEarly:
      return {{0.0f, 0.12f, 520.0f, 420.0f, 0.3f}, {0.12f, 0.12f, 420.0f, 360.0f, 0.3f}};
    case Sound::kMiss:
      return {{0.0f, 0.1f, 300.0f, 260.0f, 0.3f, 0.4f}};
    case Sound::kRecord:
      return {{0.0f, 0.14f, 523.25f, 523.25f, 0.35f},
              {0.12f, 0.14f, 659.25f, 659.25f, 0.35f},
              {0.24f, 0.14f, 783.99f, 783.99f, 0.35f},
              {0.36f, 0.45f, 1046.5f, 1046.5f, 0.4f}};
    case Sound::kClick:
      return {{0.0f, 0.025f, 1800.0f, 1200.0f, 0.25f}};
  }
  return {};
}

}  // namespace

std::vector<float> SynthesiseSound(Sound sound, int sample_rate) {
  std::vector<float> samples;
  for (const Note& note : NotesOf(sound)) AddNote(note, sample_rate, &samples);
  for (float& sample : samples) sample = std::clamp(sample, -1.0f, 1.0f);
  return samples;
}
