// A long evening of "Reaction_3" through the window's own assembly of the game (no script):
// 100,000 frames of 1/60 s, each stepped and turned into the display list as the window does,
// the ball pressed a moment after it turns yellow, each finished training started again and
// any ad closed. Prints the resident memory at 1,000 and at 100,000 frames. The same run with
// a runner's recorder attached shows what a record would cost.
//   sharik-long-play [--recorder]

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "desktop/window_game.h"
#include "draw/display_list_builder.h"
#include "feedback/ball_colours.h"
#include "game/game.h"
#include "game/recorder.h"

namespace {

constexpr long long kFrames = 100'000;
constexpr long long kFirstMeasure = 1'000;
constexpr int kReactionFrames = 20;  // a third of a second
constexpr int kPanelFrames = 120;    // a look at the results before the next training

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// What a player does in one frame: presses the yellow ball once it has been seen, closes an
// ad, starts a finished training again.
class Player {
 public:
  explicit Player(Game& game) : game_(game) {}

  void Act() {
    Engine& engine = game_.engine();
    if (game_.ads().showing()) {
      game_.ads().End(AdCompletion::kSkipped);
      return;
    }
    const Object* panel = engine.FindPath("/ResultPanel");
    if (panel && panel->shown()) {
      if (++panel_frames_ >= kPanelFrames) {
        panel_frames_ = 0;
        ++trainings_;
        engine.LoadNow("Reaction_3");
      }
      return;
    }
    Object* ball = engine.FindPath("/Ball");
    if (ball && ball->shown() && HasColour(ball, kYellow)) {
      if (++yellow_frames_ == kReactionFrames) engine.QueuePress(*ball);
    } else {
      yellow_frames_ = 0;
    }
  }
  int trainings() const { return trainings_; }

 private:
  Game& game_;
  int yellow_frames_ = 0;
  int panel_frames_ = 0;
  int trainings_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const bool recorded = argc > 1 && std::string_view(argv[1]) == "--recorder";
  char scratch[] = "/tmp/sharik-long-play-XXXXXX";
  if (!mkdtemp(scratch)) {
    std::cerr << "sharik-long-play: cannot make a scratch folder\n";
    return 1;
  }
  long at_first = 0;
  long at_last = 0;
  int trainings = 0;
  {
    Recorder recorder;  // outlives the game
    const std::unique_ptr<Game> game = MakeWindowGame(Options{}, scratch, nullptr, nullptr);
    if (recorded) game->Attach(recorder);
    Engine& engine = game->engine();
    engine.LoadNow("Reaction_3");
    Player player(*game);
    const Viewport viewport(1280, 720);
    DisplayList list;
    for (long long frame = 1; frame <= kFrames; ++frame) {
      player.Act();
      engine.Step(1.0f / 60.0f);
      BuildDisplayList(engine.DrawOrder(), viewport, &list);
      if (frame == kFirstMeasure) at_first = ResidentKilobytes();
    }
    at_last = ResidentKilobytes();
    trainings = player.trainings();
  }
  std::filesystem::remove_all(scratch);
  std::cout << (recorded ? "with a runner's recorder: " : "the window's assembly:     ")
            << "resident " << at_first << " KB at 1,000 frames, " << at_last
            << " KB at 100,000 frames, growth " << at_last - at_first << " KB (" << trainings
            << " trainings played)\n";
  return 0;
}
