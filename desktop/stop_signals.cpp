#include "desktop/stop_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <ctime>

namespace stop_signals {
namespace {

volatile std::sig_atomic_t received = 0;
// The handler writes a byte here, so that a sleep waiting on the other end wakes at once.
int wake_pipe[2] = {-1, -1};

void OnSignal(int) {
  received = 1;
  if (wake_pipe[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(wake_pipe[1], &byte, 1);
  }
}

}  // namespace

void Install() {
  if (wake_pipe[0] < 0 && pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    wake_pipe[0] = wake_pipe[1] = -1;  // sleeps then wake at the latest every 10 ms
  }
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool Received() { return received != 0; }

void SleepFor(std::chrono::steady_clock::time_point from, double seconds) {
  using Clock = std::chrono::steady_clock;
  // Far enough for any pace, near enough that the clock's arithmetic cannot overflow.
  constexpr double kLongestSleep = 1e9;
  const Clock::time_point until =
      from + std::chrono::duration_cast<Clock::duration>(
                 std::chrono::duration<double>(std::clamp(seconds, 0.0, kLongestSleep)));
  while (!Received()) {
    const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(until - Clock::now());
    if (left.count() <= 0) return;
    const long long most = wake_pipe[0] >= 0 ? 60'000'000'000LL : 10'000'000LL;
    const long long nanoseconds = std::min<long long>(left.count(), most);
    const timespec timeout = {static_cast<time_t>(nanoseconds / 1'000'000'000),
                              static_cast<long>(nanoseconds % 1'000'000'000)};
    pollfd wake = {wake_pipe[0], POLLIN, 0};
    ppoll(&wake, wake.fd >= 0 ? 1 : 0, &timeout, nullptr);
  }
}

}  // namespace stop_signals
