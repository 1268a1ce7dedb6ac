// The time from a press being handled to its sound starting in the window's audio callback:
// a press on the red ball of "Reaction_1" (too early: a sound of its own), handled in the
// engine's step, through the presentation to the window's sound, until the callback begins
// mixing it. SDL's dummy audio driver unless SDL_AUDIODRIVER names another; the dummy calls
// back at the pace of a real device of the same buffer, without a device's own output delay.
// Prints the median and the 99th percentile over 300 presses, in milliseconds.

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop/sdl_sound.h"
#include "reaction/countdown.h"
#include "sim/session.h"

namespace {

constexpr int kPresses = 300;
constexpr float kFrame = 1.0f / 60.0f;

struct ToStandardError : LogSink {
  void Line(const std::string& line) override { std::cerr << line << '\n'; }
};

double Milliseconds(Uint64 ticks) {
  return 1e3 * static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

int main() {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ToStandardError log;
  SdlSound sound(&log);
  sound.Start();
  if (!sound.WaitForDevice()) {
    std::cerr << "bench-sound-latency: no audio device\n";
    return 1;
  }
  std::ostringstream messages;
  Session session({}, messages);
  session.game().presentation().SetSoundOut(&sound);
  Engine& engine = session.game().engine();
  engine.LoadNow("Reaction_1");
  for (int i = 0; i < 400 && !StartTextController::start_game; ++i) engine.Step(kFrame);
  Object* ball = engine.FindPath("/Ball");
  if (!StartTextController::start_game || !ball) {
    std::cerr << "bench-sound-latency: the training did not start\n";
    return 1;
  }
  std::mt19937 pause(7);
  std::vector<double> waits;
  for (int i = 0; i < kPresses; ++i) {
    // Presses at any moment of the callback's period, far enough apart that the sounds still
    // playing stay below the mixer's number of voices.
    std::this_thread::sleep_for(std::chrono::microseconds(25000 + pause() % 8000));
    engine.QueuePress(*ball);
    const Uint64 handled = SDL_GetPerformanceCounter();
    engine.Step(kFrame);
    while (sound.last_start() < handled) {
      if (Milliseconds(SDL_GetPerformanceCounter() - handled) > 1000.0) {
        std::cerr << "bench-sound-latency: press " << i + 1 << " started no sound\n";
        return 1;
      }
      std::this_thread::yield();
    }
    waits.push_back(Milliseconds(sound.last_start() - handled));
    if (i % 50 == 49) {  // a fresh wait, so that the ball stays red
      engine.LoadNow("Reaction_1");
      while (!StartTextController::start_game) engine.Step(kFrame);
      ball = engine.FindPath("/Ball");
    }
  }
  std::sort(waits.begin(), waits.end());
  std::printf("press to sound: median %.2f ms, 99th percentile %.2f ms, most %.2f ms (%s driver)\n",
              waits[waits.size() / 2], waits[waits.size() * 99 / 100], waits.back(),
              SDL_GetCurrentAudioDriver());
  return 0;
}
