// The window's sound opens its device on a thread of its own: a device that is slow to open or
// missing never holds up the caller, and what is asked for before it is open is dropped. The
// device is SDL's dummy driver, which needs no hardware; the opener around it is the test's.

#include "desktop/sdl_sound.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <string>
#include <vector>

namespace {

struct Lines : LogSink {
  void Line(const std::string& line) override { lines.push_back(line); }
  std::vector<std::string> lines;
};

class SdlSoundTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SdlSoundTest, StartReturnsWhileTheDeviceIsStillOpeningAndDropsEarlySounds) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::promise<void> asked;
  Lines log;
  SdlSound sound(&log, [&](const SDL_AudioSpec& wanted, SDL_AudioSpec* got) {
    asked.set_value();
    released.wait();
    return SdlSound::OpenDefaultDevice(wanted, got);
  });
  sound.Start();
  // The opener is under way and cannot end until the test lets it: Start did not wait for it.
  asked.get_future().wait();
  EXPECT_FALSE(sound.open());
  for (int i = 0; i < 10000; ++i) sound.Play(Cue::Kind::kHit);
  release.set_value();
  ASSERT_TRUE(sound.WaitForDevice());
  EXPECT_EQ(sound.playing(), 0u) << "sounds asked for before the device opened were kept";
  for (int i = 0; i < 100; ++i) sound.Play(Cue::Kind::kHit);
  EXPECT_LE(sound.playing(), 16u);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(SdlSoundTest, AMissingDeviceLeavesTheGameSilentAndSaysSoOnce) {
  Lines log;
  SdlSound sound(&log, [](const SDL_AudioSpec&, SDL_AudioSpec*) -> SDL_AudioDeviceID {
    SDL_SetError("no device here");
    return 0;
  });
  sound.Start();
  sound.Start();  // again: nothing more
  for (int i = 0; i < 100; ++i) sound.Play(Cue::Kind::kHit);
  EXPECT_FALSE(sound.WaitForDevice());
  sound.Play(Cue::Kind::kHit);
  EXPECT_EQ(sound.playing(), 0u);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0], "no sound: no device here");
}

TEST_F(SdlSoundTest, NeverStartedOpensNothing) {
  bool asked = false;
  {
    SdlSound sound(nullptr, [&](const SDL_AudioSpec&, SDL_AudioSpec*) -> SDL_AudioDeviceID {
      asked = true;
      return 0;
    });
    sound.Play(Cue::Kind::kHit);
    EXPECT_FALSE(sound.open());
    EXPECT_FALSE(sound.WaitForDevice());
  }
  EXPECT_FALSE(asked);
}

}  // namespace
