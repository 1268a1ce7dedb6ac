// Fuzz target: any bytes as a runner script on a fresh game. The interpreter must answer every
// line with its effect or a script error: no crash, no undefined behaviour, no endless run.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "sim/session.h"

namespace {

// Enough frames for countdowns and a training's first balls, few enough that an input that
// asks for many frames does not slow the search down; and as few lines for one block, so that
// repeats nested around lines without frames end soon too.
constexpr int kFramesOfAnInput = 2000;
constexpr long long kLinesOfABlock = 10'000;

class Discard : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

// The shared steps of the runner's scripts, by file name, read once.
const std::map<std::string, std::string>& SharedSteps() {
  static const std::map<std::string, std::string> steps = [] {
    std::map<std::string, std::string> files;
    std::error_code ignored;
    for (const auto& entry :
         std::filesystem::directory_iterator(SHARIK_SOURCE_DIR "/tests/scripts/steps", ignored)) {
      std::ifstream file(entry.path());
      std::stringstream text;
      text << file.rdbuf();
      files[entry.path().filename().string()] = text.str();
    }
    return files;
  }();
  return steps;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Discard discard;
  static std::ostream nowhere(&discard);
  const std::string input(reinterpret_cast<const char*>(data), size);
  Session session({}, nowhere);
  int frames = 0;
  ScriptWorld world = session.World();
  world.step = [&frames, step = world.step](float frame_time) {
    ++frames;
    step(frame_time);
  };
  world.stopped = [&frames] { return frames >= kFramesOfAnInput; };
  Script script(std::move(world), nowhere, nowhere);
  script.set_most_lines_of_a_block(kLinesOfABlock);
  // Nothing is read from the disk while the search runs: an include names a shared steps
  // file by its name, and any other name reads the input itself again.
  script.set_opener([&input](const std::string& path, std::string*) {
    const auto shared = SharedSteps().find(std::filesystem::path(path).filename().string());
    return std::make_unique<std::istringstream>(shared != SharedSteps().end() ? shared->second
                                                                              : input);
  });
  std::istringstream in(input);
  script.Run(in);
  return 0;
}
