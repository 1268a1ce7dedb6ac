/*
 * Turns a cue kind's notes into one buffer of samples. Each note is added into the buffer at its
 * own start, so overlapping notes sum, and the finished mix is clamped once at the end.
 */
#include "feedback/sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "feedback/cue_kinds.h"

namespace {

void AddNote(const Note& note, int sample_rate, std::vector<float>* samples) {
  const auto first = static_cast<std::size_t>(note.start * static_cast<float>(sample_rate));
  const auto count = static_cast<std::size_t>(note.length * static_cast<float>(sample_rate));
  if (samples->size() < first + count) samples->resize(first + count, 0.0f);
  // The phase is summed sample by sample, so the wave stays continuous while the pitch glides.
  double phase = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(count);
    const float hertz = note.from + (note.to - note.from) * t;
    phase += 2.0 * std::numbers::pi * hertz / sample_rate;
    // A 2 ms ramp, about 88 samples at 44100 a second, avoids a click at the start.
    const float attack =
        std::min(1.0f, static_cast<float>(i) / (0.002f * static_cast<float>(sample_rate)));
    // The exponential alone would still stand near 0.018 at the end; the last factor brings it
    // down to nothing.
    const float envelope = attack * std::exp(-4.0f * t) * (1.0f - t);
    float wave = static_cast<float>(std::sin(phase));
    if (note.square > 0.0f) {
      wave += note.square *
              static_cast<float>(std::sin(3.0 * phase) / 3.0 + std::sin(5.0 * phase) / 5.0);
    }
    (*samples)[first + i] += note.loudness * envelope * wave;
  }
}

}  // namespace

std::vector<float> SynthesiseNotes(std::span<const Note> notes, int sample_rate) {
  std::vector<float> samples;
  for (const Note& note : notes) AddNote(note, sample_rate, &samples);
  for (float& sample : samples) sample = std::clamp(sample, -1.0f, 1.0f);
  return samples;
}

std::vector<float> SynthesiseSound(Cue::Kind kind, int sample_rate) {
  return SynthesiseNotes(RowOf(kind).sound, sample_rate);
}
