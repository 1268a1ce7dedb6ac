// How far the window's frames lie from the input they handle, on "Attention_3" with its 90
// balls standing. A second thread hands SDL presses of the mouse's left button at random
// moments, at a place where no ball comes, as a mouse would; SDL stamps each event when it
// arrives (in whole milliseconds), and so does the thread, on the steady clock. Each frame
// starts by taking the events waiting, through the window's own input, and its frame time comes
// from the window's frame clock, as in play. Prints the wait from SDL's stamp to the start of the
// next frame (median and 99th percentile); for every press, how far the game's time of it (the
// sum of the frame times up to the step that takes it, as the trainings count their times) lies
// from the press's own stamp, both from the first frame's start; and the spread of the intervals
// from one frame's start to the next, over 600 frames, with vsync on where the display offers it
// (else the window's own pacing).

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_window.h"
#include "desktop/input_router.h"
#include "draw/display_list_builder.h"
#include "engine/frame_clock.h"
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

  // The top band of the field, between the title and the count: no ball comes there.
  const int press_x = 1280 * 8 / 10;
  const int press_y = 720 * 8 / 100;
  using Clock = std::chrono::steady_clock;
  std::mutex stamps_mutex;
  std::vector<Clock::time_point> stamps;  // of the presses, in the order they were pushed
  std::atomic<bool> done{false};
  std::thread mouse([&] {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pause_us(3'000, 40'000);
    while (!done) {
      std::this_thread::sleep_for(std::chrono::microseconds(pause_us(random)));
      SDL_Event event{};
      event.type = SDL_MOUSEBUTTONDOWN;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.state = SDL_PRESSED;
      event.button.x = press_x;
      event.button.y = press_y;
      {
        const std::lock_guard<std::mutex> lock(stamps_mutex);
        stamps.push_back(Clock::now());
        SDL_PushEvent(&event);
      }
      event.type = SDL_MOUSEBUTTONUP;
      event.button.state = SDL_RELEASED;
      SDL_PushEvent(&event);
    }
  });

  InputRouter input;
  FrameClock clock;
  std::vector<double> intervals;
  std::vector<double> waits;
  std::vector<double> lies;
  std::size_t pressed = 0;
  Clock::time_point first_start;
  double first_game_time = 0.0;
  auto last = Clock::now();
  for (int frame = 0; frame < kFrames + 1; ++frame) {
    const auto started = Clock::now();
    const Uint32 started_ticks = SDL_GetTicks();
    if (frame > 0) {
      intervals.push_back(std::chrono::duration<double, std::milli>(started - last).count());
    }
    const float frame_time =
        clock.Tick(std::chrono::duration<double>(started.time_since_epoch()).count());
    std::vector<Clock::time_point> taken;  // the stamps of this frame's presses
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        waits.push_back(static_cast<double>(started_ticks - event.common.timestamp));
        const std::lock_guard<std::mutex> lock(stamps_mutex);
        taken.push_back(stamps[pressed++]);
      }
      input.Handle(event, window->pointer_space(), engine);
    }
    input.QueueTouches(engine);
    engine.Step(frame_time);
    if (frame == 0) {
      first_start = started;
      first_game_time = engine.real_time();
    } else {
      for (const Clock::time_point stamp : taken) {
        const double game = engine.real_time() - first_game_time;
        const double stamped = std::chrono::duration<double>(stamp - first_start).count();
        lies.push_back((game - stamped) * 1000.0);
      }
    }
    BuildDisplayList(engine.DrawOrder(), window->viewport(), &list);
    window->Draw(list);
    window->Present();
    if (!window->vsync()) std::this_thread::sleep_until(started + kShortestFrame);
    last = started;
  }
  done = true;
  mouse.join();
  std::printf("vsync %s; %zu presses\n", window->vsync() ? "on" : "not offered (own pacing)",
              waits.size());
  std::printf("event to frame start: median %.1f ms, p99 %.1f ms (SDL's whole milliseconds)\n",
              Percentile(waits, 0.5), Percentile(waits, 0.99));
  std::vector<double> far(lies.size());
  for (std::size_t i = 0; i < lies.size(); ++i) far[i] = std::abs(lies[i]);
  std::printf(
      "a press's frame-summed time from its own stamp: median %.1f ms, p99 %.1f ms "
      "(%.1f to %.1f ms, %zu presses)\n",
      Percentile(far, 0.5), Percentile(far, 0.99), Percentile(lies, 0.0), Percentile(lies, 1.0),
      lies.size());
  std::printf("frame to frame: median %.2f ms, p99 %.2f ms, over %d frames\n",
              Percentile(intervals, 0.5), Percentile(intervals, 0.99), kFrames);
  const std::string screen = engine.screen_name();
  if (screen != "Attention_3") {
    std::fprintf(stderr, "bench-input-timing: the presses changed the screen to %s\n",
                 screen.c_str());
    return 1;
  }
  return 0;
}
