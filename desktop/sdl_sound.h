#pragma once

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/host.h"
#include "feedback/sounds.h"

// The game's sounds through SDL's audio: made once at the device's own rate, mixed in its
// callback from a small buffer (256 frames, about 6 ms), so that a sound starts within a few
// milliseconds of its press. The device is opened on a thread of its own, from Start on (the
// window starts it after its first presented frame): opening can take a while, and a missing
// device costs SDL a tenth of a second to let go of its audio, so neither ever holds up a
// frame. A sound asked for before the device is open is dropped, and at most 16 play at once.
// Without an audio device the game plays silent, and says so once in the debug log.
class SdlSound : public SoundOut {
 public:
  // Opens an audio device for `wanted`, filling in `got`; 0 when there is none, with SDL's
  // error set. Called on the sound's thread, once SDL's audio is up.
  using Opener = std::function<SDL_AudioDeviceID(const SDL_AudioSpec& wanted, SDL_AudioSpec* got)>;
  // The system's default device.
  static SDL_AudioDeviceID OpenDefaultDevice(const SDL_AudioSpec& wanted, SDL_AudioSpec* got);

  explicit SdlSound(LogSink* log, Opener opener = &OpenDefaultDevice);
  // Waits for an opening under way to end before it closes the device.
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  // Starts opening the device on the sound's thread and returns at once; again, nothing.
  void Start();
  // Waits until the device is open, or known to be missing; whether it is open (false at once
  // before Start). For benchmarks and tests.
  bool WaitForDevice();
  bool open() const { return device_.load(std::memory_order_acquire) != 0; }
  void Play(Cue::Kind kind) override;
  // How many sounds are playing or waiting for the callback now.
  std::size_t playing();
  // SDL's performance counter when the callback last began mixing a sound; 0 before any (the
  // benchmark of a press's time to its sound reads it).
  Uint64 last_start() const { return last_start_.load(std::memory_order_acquire); }

 private:
  struct Voice {
    const std::vector<float>* samples;
    std::size_t at;
  };
  // The sound's thread: SDL's audio, the device, the sounds made at its rate. One of SDL's own,
  // which lets go of what SDL keeps for a thread (its error text) when it ends.
  static int OpenOnItsThread(void* self);
  void OpenDevice();
  static void Callback(void* self, Uint8* stream, int length);
  void Mix(float* out, std::size_t count);

  LogSink* log_;
  Opener opener_;
  bool started_ = false;
  SDL_Thread* opening_ = nullptr;
  std::mutex settled_mutex_;
  std::condition_variable settled_changed_;
  bool settled_ = false;  // guarded by settled_mutex_
  // Published by the sound's thread once the sounds below are made; 0 until then, or for good.
  std::atomic<SDL_AudioDeviceID> device_{0};
  std::vector<std::vector<float>> samples_;  // by cue kind
  std::vector<Voice> voices_;                // guarded by the device's lock
  std::atomic<Uint64> last_start_{0};
};
