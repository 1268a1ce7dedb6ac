// How far the window's frames lie from the input they handle, on "Attention_3" with its 90
// balls standing. A second thread hands SDL a mouse press at random moments, as a mouse would;
// SDL stamps each event when it arrives. Each frame starts by taking the events waiting, so
// an event waits from its time stamp to the start of the next frame. Prints that wait (median
// and 99th percentile) and the spread of the intervals from one frame's start to the next,
// over 600 frames, with vsync on where the display offers it (else the window's own pacing).

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_window.h"
#include "draw/display_list_builder.h"
#include "sim/session.h"

namespace {

constexpr int kFrames = 600;
// The window's pacing without vsync: frames at least this far apart.
constexpr auto kShortestFrame = std::chrono::microseconds(16'000);

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
  return values[at];
}

}  // namespace

int main() {
  std::string error;
  std::unique_ptr<GameWindow> window = OpenBenchWindow(true, &error);
  if (!window) {
    std::cerr << "bench-input-timing: " << error << '\n';
    return 1;
  }
  std::ostringstream messages;
  Session session({}, messages);
  Engine& engine = session.game().engine();
  engine.LoadNow("Attention_3");
  DisplayList list;

  std::atomic<bool> done{false};
  std::thread mouse([&done] {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pause_us(3'000, 40'000);
    while (!done) {
      std::this_thread::sleep_for(std::chrono::microseconds(pause_us(random)));
      SDL_Event event{};
      event.type = SDL_MOUSEMOTION;  // moves nothing in the game: the frames stay alike
      SDL_PushEvent(&event);
    }
  });

  std::vector<double> intervals;
  std::vector<double> waits;
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  float frame_time = 1.0f / 60.0f;
  for (int frame = 0; frame < kFrames + 1; ++frame) {
    const auto started = Clock::now();
    const Uint32 started_ticks = SDL_GetTicks();
    if (frame > 0) {
      intervals.push_back(std::chrono::duration<double, std::milli>(started - last).count());
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_MOUSEMOTION) {
        waits.push_back(static_cast<double>(started_ticks - event.common.timestamp));
      }
    }
    engine.Step(frame_time);
    BuildDisplayList(engine.DrawOrder(), window->viewport(), &list);
    window->Draw(list);
    window->Present();
    if (!window->vsync()) std::this_thread::sleep_until(started + kShortestFrame);
    frame_time = std::chrono::duration<float>(Clock::now() - started).count();
    last = started;
  }
  done = true;
  mouse.join();
  std::printf("vsync %s; %zu events\n", window->vsync() ? "on" : "not offered (own pacing)",
              waits.size());
  std::printf("event to frame start: median %.1f ms, p99 %.1f ms (SDL's whole milliseconds)\n",
              Percentile(waits, 0.5), Percentile(waits, 0.99));
  std::printf("frame to frame: median %.2f ms, p99 %.2f ms, over %d frames\n",
              Percentile(intervals, 0.5), Percentile(intervals, 0.99), kFrames);
  return 0;
}
