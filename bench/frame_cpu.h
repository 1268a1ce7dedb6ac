#pragma once

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

// The CPU time that a frame costs the whole process (every thread of it, the rasteriser's
// included), in milliseconds; the median over many frames is what a benchmark prints.
inline double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Runs `frame` `warm_up` times, then `count` times measured; returns the median CPU time.
template <class Frame>
double MedianFrameCpuMs(int warm_up, int count, Frame frame) {
  for (int i = 0; i < warm_up; ++i) frame();
  std::vector<double> costs;
  costs.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double before = ProcessCpuMs();
    frame();
    costs.push_back(ProcessCpuMs() - before);
  }
  return Median(costs);
}
