#include "web/page_sound.h"

#include <emscripten.h>

#include <vector>

#include "feedback/cue_kinds.h"

namespace {

// Web Audio resamples a buffer at any rate to its own.
constexpr int kRate = 44100;

// The page keeps each sound's samples until its audio opens; the first tap, click or key opens
// it and makes the buffers.
EM_JS(void, KeepSamples, (int index, const float* samples, int count, int rate), {
  const sound =
      globalThis.sharikSound ||
      (globalThis.sharikSound = {rate : rate, samples : [], buffers : [], context : null});
  sound.samples[index] = HEAPF32.slice(samples >> 2, (samples >> 2) + count);
});

EM_JS(void, OpenAudioAtFirstTap, (), {
  const sound = globalThis.sharikSound;
  const kinds = [ 'pointerdown', 'touchend', 'keydown' ];
  const open = function() {
    for (const kind of kinds) removeEventListener(kind, open, true);
    try {
      const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
      if (!Context) throw new Error('this browser has no Web Audio');
      const context = new Context();
      sound.buffers = sound.samples.map(function(samples) {
        const buffer = context.createBuffer(1, samples.length, sound.rate);
        buffer.getChannelData(0).set(samples);
        return buffer;
      });
      context.resume();
      sound.context = context;
    } catch (error) {
      console.warn('sharik: no sound: ' + error.message);
    }
  };
  for (const kind of kinds) addEventListener(kind, open, true);
});

EM_JS(void, PlaySample, (int index), {
  const sound = globalThis.sharikSound;
  if (!sound || !sound.context) return;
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

}  // namespace

PageSound::PageSound() {
  for (const CueKindRow& row : CueKinds()) {
    if (row.sound.empty()) continue;
    const std::vector<float> samples = SynthesiseSound(row.kind, kRate);
    KeepSamples(static_cast<int>(row.kind), samples.data(), static_cast<int>(samples.size()),
                kRate);
  }
  OpenAudioAtFirstTap();
}

void PageSound::Play(Cue::Kind kind) { PlaySample(static_cast<int>(kind)); }

void PageSound::Vibrate(int milliseconds) { VibrateFor(milliseconds); }

bool SystemPrefersReducedMotion() { return ReducedMotionAsked() != 0; }
