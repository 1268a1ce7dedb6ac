#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <tuple>

// The one random source of the game. Integers are drawn from a up to but not including b,
// floats from a to b inclusive (either bound may be the larger). Tests and the runner can
// queue the results of the next draws of a given kind and range.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1);

  int Int(int from, int to_exclusive);
  float Float(float from, float to_inclusive);

  void QueueInt(int from, int to_exclusive, int value);
  void QueueFloat(float from, float to_inclusive, float value);

 private:
  std::uint64_t Next();

  std::uint64_t state_;
  std::map<std::tuple<int, int>, std::deque<int>> queued_ints_;
  std::map<std::tuple<float, float>, std::deque<float>> queued_floats_;
};
