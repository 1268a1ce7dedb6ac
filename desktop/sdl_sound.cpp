/*
 * Mixes short sounds, synthesised in advance, into one mono float stream. Play adds a voice on the
 * caller's thread, and SDL's audio thread runs Mix through Callback, which advances the voices and
 * drops finished ones. The two share voices_ under the device lock, while samples_ is filled
 * before playback starts and then only read.
 */
#include "desktop/sdl_sound.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <string>

#include "feedback/cue_kinds.h"

namespace {

// ALSA would write each failure of its own on standard error; the game says once, in its
// log, that there is no sound.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

constexpr int kRate = 44100;
constexpr Uint16 kBufferFrames = 256;
constexpr std::size_t kMostVoices = 16;

}  // namespace

SdlSound::SdlSound(LogSink* log) {
  snd_lib_error_set_handler(&QuietAlsa);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (log) log->Line(std::string("no sound: ") + SDL_GetError());
    return;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = kBufferFrames;
  wanted.callback = &SdlSound::Callback;
  wanted.userdata = this;
  SDL_AudioSpec got{};
  // Only the rate may differ from what was asked; SDL converts the rest, so Mix can rely on mono
  // floats.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    if (log) log->Line(std::string("no sound: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // Play indexes this list by the kind's numeric value, so the rows must come in that order.
  // Voices point into it, so it must not grow once sounds play.
  for (const CueKindRow& row : CueKinds()) samples_.push_back(SynthesiseSound(row.kind, got.freq));
  voices_.reserve(kMostVoices);
  // A device opens paused; the callback starts here, when the samples are ready.
  SDL_PauseAudioDevice(device_, 0);
}

SdlSound::~SdlSound() {
  // A failed constructor has already shut down whatever it started.
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::Play(Cue::Kind kind) {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  // At the limit a new sound is dropped, and the reserved space means that no allocation happens
  // under the lock.
  if (voices_.size() < kMostVoices) {
    voices_.push_back({&samples_[static_cast<std::size_t>(kind)], 0});
  }
  SDL_UnlockAudioDevice(device_);
}

void SdlSound::Callback(void* self, Uint8* stream, int length) {
  static_cast<SdlSound*>(self)->Mix(reinterpret_cast<float*>(stream),
                                    static_cast<std::size_t>(length) / sizeof(float));
}

void SdlSound::Mix(float* out, std::size_t count) {
  const Uint64 now = SDL_GetPerformanceCounter();
  std::fill(out, out + count, 0.0f);
  for (Voice& voice : voices_) {
    // Position 0 marks a voice that no buffer has yet taken samples from.
    if (voice.at == 0) last_start_.store(now, std::memory_order_release);
    const std::size_t left = voice.samples->size() - voice.at;
    // A sound of 600 samples fills buffers of 256 with 256, 256 and 88, then is erased.
    const std::size_t n = std::min(left, count);
    for (std::size_t i = 0; i < n; ++i) out[i] += (*voice.samples)[voice.at + i];
    voice.at += n;
  }
  std::erase_if(voices_, [](const Voice& voice) { return voice.at >= voice.samples->size(); });
  // Voices add up, so 0.7 and 0.6 give 1.3, which is cut to 1.
  for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}
