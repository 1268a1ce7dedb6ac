/*
 * Three threads meet here: the caller's, a short-lived one that opens the device and synthesises
 * the samples, and SDL's audio callback. The opening thread fills the samples before it publishes
 * the device id, so a caller that reads a non-zero id can use them without a lock. From then on
 * the samples stay unchanged, while the list of voices is shared between callers and the callback
 * under SDL's device lock.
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

SDL_AudioDeviceID SdlSound::OpenDefaultDevice(const SDL_AudioSpec& wanted, SDL_AudioSpec* got) {
  // Only the rate may differ from the request; SDL converts format and channels itself, so the
  // mixer can count on mono floats.
  return SDL_OpenAudioDevice(nullptr, 0, &wanted, got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
}

SdlSound::SdlSound(LogSink* log, Opener opener) : log_(log), opener_(std::move(opener)) {}

SdlSound::~SdlSound() {
  // Joining comes first because the thread may still be about to store the device id read below.
  if (opening_) SDL_WaitThread(opening_, nullptr);
  const SDL_AudioDeviceID device = device_.load(std::memory_order_acquire);
  if (device == 0) return;
  SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::Start() {
  if (started_) return;
  started_ = true;
  opening_ = SDL_CreateThread(&SdlSound::OpenOnItsThread, "sharik-sound", this);
  if (!opening_) {  // no thread to open it on: the game plays silent
    if (log_) log_->Line(std::string("no sound: ") + SDL_GetError());
    // With no thread to settle it, WaitForDevice would otherwise block for good.
    const std::lock_guard<std::mutex> lock(settled_mutex_);
    settled_ = true;
  }
}

int SdlSound::OpenOnItsThread(void* self) {
  static_cast<SdlSound*>(self)->OpenDevice();
  return 0;
}

bool SdlSound::WaitForDevice() {
  if (!started_) return false;  // nothing to wait for
  std::unique_lock<std::mutex> lock(settled_mutex_);
  settled_changed_.wait(lock, [this] { return settled_; });
  return open();
}

void SdlSound::OpenDevice() {
  snd_lib_error_set_handler(&QuietAlsa);
  SDL_AudioDeviceID device = 0;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (log_) log_->Line(std::string("no sound: ") + SDL_GetError());
  } else {
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlSound::Callback;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    device = opener_(wanted, &got);
    if (device == 0) {
      if (log_) log_->Line(std::string("no sound: ") + SDL_GetError());
      // Undone here because the destructor returns early when the device id is 0.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
      for (const CueKindRow& row : CueKinds()) {
        samples_.push_back(SynthesiseSound(row.kind, got.freq));
      }
      // Play stops at this size, so adding a voice never allocates while the device is locked.
      voices_.reserve(kMostVoices);
      device_.store(device, std::memory_order_release);
      SDL_PauseAudioDevice(device, 0);
    }
  }
  {
    const std::lock_guard<std::mutex> lock(settled_mutex_);
    settled_ = true;
  }
  settled_changed_.notify_all();
}

void SdlSound::Play(Cue::Kind kind) {
  const SDL_AudioDeviceID device = device_.load(std::memory_order_acquire);
  if (device == 0) return;
  SDL_LockAudioDevice(device);
  if (voices_.size() < kMostVoices) {
    // Samples lie in the order of CueKinds(), so each row's position must equal its kind's numeric
    // value.
    voices_.push_back({&samples_[static_cast<std::size_t>(kind)], 0});
  }
  SDL_UnlockAudioDevice(device);
}

std::size_t SdlSound::playing() {
  const SDL_AudioDeviceID device = device_.load(std::memory_order_acquire);
  if (device == 0) return 0;
  SDL_LockAudioDevice(device);
  const std::size_t count = voices_.size();
  SDL_UnlockAudioDevice(device);
  return count;
}

void SdlSound::Callback(void* self, Uint8* stream, int length) {
  static_cast<SdlSound*>(self)->Mix(reinterpret_cast<float*>(stream),
                                    static_cast<std::size_t>(length) / sizeof(float));
}

void SdlSound::Mix(float* out, std::size_t count) {
  const Uint64 now = SDL_GetPerformanceCounter();
  std::fill(out, out + count, 0.0f);
  for (Voice& voice : voices_) {
    if (voice.at == 0) last_start_.store(now, std::memory_order_release);
    // A 300-sample sound in 256-sample buffers gives 256, then 44, after which it is erased below.
    const std::size_t left = voice.samples->size() - voice.at;
    const std::size_t n = std::min(left, count);
    for (std::size_t i = 0; i < n; ++i) out[i] += (*voice.samples)[voice.at + i];
    voice.at += n;
  }
  std::erase_if(voices_, [](const Voice& voice) { return voice.at >= voice.samples->size(); });
  // Voices are summed unscaled: two at 0.7 make 1.4, which is cut to 1.0.
  for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}
