#pragma once

#include <SDL.h>

#include <atomic>
#include <vector>

#include "engine/host.h"
#include "feedback/sounds.h"

// The game's sounds through SDL's audio: made once at the device's own rate, mixed in its
// callback from a small buffer (256 frames, about 6 ms), so that a sound starts within a few
// milliseconds of its press. Without an audio device the game plays silent, and says so once
// in the debug log.
class SdlSound : public SoundOut {
 public:
  explicit SdlSound(LogSink* log);
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  bool open() const { return device_ != 0; }
  void Play(Cue::Kind kind) override;
  // SDL's performance counter when the callback last began mixing a sound; 0 before any (the
  // benchmark of a press's time to its sound reads it).
  Uint64 last_start() const { return last_start_.load(std::memory_order_acquire); }

 private:
  struct Voice {
    const std::vector<float>* samples;
    std::size_t at;
  };
  static void Callback(void* self, Uint8* stream, int length);
  void Mix(float* out, std::size_t count);

  SDL_AudioDeviceID device_ = 0;
  std::vector<std::vector<float>> samples_;  // by cue kind
  std::vector<Voice> voices_;                // guarded by the device's lock
  std::atomic<Uint64> last_start_{0};
};
