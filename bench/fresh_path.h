#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

// A store file of this name in the benchmarks' own temporary folder, with no file or journal
// left from an earlier run.
inline std::string FreshPath(const char* name) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("sharik-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const auto path = dir / name;
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
  return path.string();
}
