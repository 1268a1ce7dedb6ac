#pragma once

#include <functional>
#include <iostream>
#include <sstream>
#include <string>

// What `run` says on standard error (through std::cerr).
inline std::string SaidOnStandardError(const std::function<void()>& run) {
  std::ostringstream said;
  std::streambuf* const kept = std::cerr.rdbuf(said.rdbuf());
  run();
  std::cerr.rdbuf(kept);
  return said.str();
}
