// A result panel whose result the game could not save yet (the storage is full, the folder
// cannot be written) tells the player so on the line under its buttons; one that was saved
// says nothing there.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "game/game.h"
#include "game/recorder.h"
#include "script/game_world.h"
#include "storage/memory_store.h"
#include "storage/persistent_store.h"
#include "tests/support/class_wide_values.h"

namespace {

// A store whose backend takes no change while `refusing` is set.
class RefusingStore : public PersistentStore {
 public:
  explicit RefusingStore(const bool& refusing) : refusing_(refusing) {}

 private:
  bool Write(bool, const Changes&) override { return !refusing_; }
  void ReportFailure() override {}
  const bool& refusing_;
};

// A history whose backend takes no row while `refusing` is set.
class RefusingHistory : public History {
 public:
  explicit RefusingHistory(const bool& refusing) : refusing_(refusing) {}

 private:
  Outcome WriteAppend(const std::vector<Added>&) override { return Result(); }
  Outcome WriteAll(const std::vector<HistoryRow>&) override { return Result(); }
  Outcome Result() const { return refusing_ ? Outcome::kLater : Outcome::kWritten; }
  void ReportFailure() override {}
  const bool& refusing_;
};

// One Speed_1 training to its result panel, in English; then the line under its buttons.
constexpr const char* kTraining =
    "ads fill no\n"
    "load MainMenu\n"
    "frame\n"
    "store set Lang string \"en\"\n"
    "dt 0.015625\n"
    "load Speed_1\n"
    "until value StartTextControllerSpeed.start_game = true\n"
    "frame 2\n"
    "press /Field/Ball1\n"
    "until shown /ResultPanel = true max 2000\n"
    "print text /ResultPanel/ShareLine\n";

std::string LineAfterATraining(bool store_refuses, bool history_refuses) {
  const KeepClassWideValues kept;
  bool refusing = false;
  Game game(store_refuses ? std::unique_ptr<Store>(std::make_unique<RefusingStore>(refusing))
                          : std::make_unique<MemoryStore>(),
            Game::Options{}, nullptr,
            history_refuses ? std::unique_ptr<History>(std::make_unique<RefusingHistory>(refusing))
                            : std::make_unique<MemoryHistory>());
  Recorder recorder;
  game.Attach(recorder);
  std::ostringstream out;
  std::ostringstream errors;
  Script script(GameWorld(game, recorder), out, errors);
  // The first-run keys go in before the storage fills.
  EXPECT_TRUE(script.RunLine("load MainMenu"));
  refusing = true;
  std::istringstream in(kTraining);
  EXPECT_EQ(script.Run(in), 0) << errors.str();
  return out.str();
}

}  // namespace

TEST(ResultNotSaved, ThePanelSaysSoWhenTheStoreOrTheHistoryKeepsItInMemory) {
  const std::string said = "\"The result is not saved yet: the game will try again\"\n";
  EXPECT_EQ(LineAfterATraining(true, false), said);
  EXPECT_EQ(LineAfterATraining(false, true), said);
  EXPECT_EQ(LineAfterATraining(true, true), said);
  EXPECT_EQ(LineAfterATraining(false, false), "\"\"\n");
}
