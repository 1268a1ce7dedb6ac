// Fuzz target: any bytes as a runner script on a fresh game. The interpreter must answer every
// line with its effect or a script error: no crash, no undefined behaviour, no endless run.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "sim/session.h"

namespace {

// Enough frames for countdowns and a training's first balls, few enough that an input that
// asks for many frames does not slow the search down.
constexpr int kFramesOfAnInput = 2000;

class Discard : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Discard discard;
  static std::ostream nowhere(&discard);
  Session session({}, nowhere);
  int frames = 0;
  ScriptWorld world = session.World();
  world.step = [&frames, step = world.step](float frame_time) {
    ++frames;
    step(frame_time);
  };
  world.stopped = [&frames] { return frames >= kFramesOfAnInput; };
  Script script(std::move(world), nowhere, nowhere);
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  script.Run(in);
  return 0;
}
