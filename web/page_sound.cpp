#include "web/page_sound.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "feedback/cue_kinds.h"

namespace {

// Web Audio resamples a buffer at any rate to its own.
constexpr int kRate = 44100;

// The page keeps each sound's samples until its audio opens; the first tap, click or key opens
// it and makes the buffers of the samples made by then, and a sample made later gets its
// buffer at once.
EM_JS(void, OpenAudioAtFirstTap, (int rate), {
  const sound = globalThis.sharikSound =
      {rate : rate, samples : [], buffers : [], context : null, bufferOf : null};
  sound.bufferOf = function(samples) {
    const buffer = sound.context.createBuffer(1, samples.length, sound.rate);
    buffer.getChannelData(0).set(samples);
    return buffer;
  };
  const kinds = [ 'pointerdown', 'touchend', 'keydown' ];
  const open = function() {
    for (const kind of kinds) removeEventListener(kind, open, true);
    try {
      const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
      if (!Context) throw new Error('this browser has no Web Audio');
      sound.context = new Context();
      sound.buffers = sound.samples.map(sound.bufferOf);
      sound.context.resume();
    } catch (error) {
      sound.context = null;
      console.warn('sharik: no sound: ' + error.message);
    }
  };
  for (const kind of kinds) addEventListener(kind, open, true);
});

EM_JS(void, KeepSamples, (int index, const float* samples, int count), {
  const sound = globalThis.sharikSound;
  sound.samples[index] = HEAPF32.slice(samples >> 2, (samples >> 2) + count);
  if (sound.context) sound.buffers[index] = sound.bufferOf(sound.samples[index]);
});

EM_JS(void, PlaySample, (int index), {
  const sound = globalThis.sharikSound;
  if (!sound || !sound.context || !sound.buffers[index]) return;
  const source = sound.context.createBufferSource();
  source.buffer = sound.buffers[index];
  source.connect(sound.context.destination);
  source.start();
});

EM_JS(void, VibrateFor, (int milliseconds), {
  if (typeof navigator.vibrate == 'function') navigator.vibrate(milliseconds);
});

EM_JS(int, ReducedMotionAsked, (), {
  return typeof matchMedia == 'function' && matchMedia('(prefers-reduced-motion: reduce)').matches
             ? 1
             : 0;
});

// The samples of the sounds the game makes, from the row at `from` of the cue kinds on: one
// sound a task, so that no task of the page's start is long on a slow phone.
void MakeSamples(void* from) {
  const std::span<const CueKindRow> rows = CueKinds();
  std::size_t at = reinterpret_cast<std::uintptr_t>(from);
  while (at < rows.size() && rows[at].sound.empty()) ++at;
  if (at == rows.size()) return;
  const std::vector<float> samples = SynthesiseSound(rows[at].kind, kRate);
  KeepSamples(static_cast<int>(rows[at].kind), samples.data(), static_cast<int>(samples.size()));
  emscripten_set_timeout(MakeSamples, 0.0, reinterpret_cast<void*>(at + 1));
}

}  // namespace

PageSound::PageSound() {
  OpenAudioAtFirstTap(kRate);
  // Making the samples takes a while on a slow phone: in tasks of their own, off the page's
  // start (the audio opens at the first tap, long after).
  emscripten_set_timeout(MakeSamples, 0.0, nullptr);
}

void PageSound::Play(Cue::Kind kind) { PlaySample(static_cast<int>(kind)); }

void PageSound::Vibrate(int milliseconds) { VibrateFor(milliseconds); }

bool SystemPrefersReducedMotion() { return ReducedMotionAsked() != 0; }
