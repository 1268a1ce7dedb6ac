// The game's assembly: ordinary play keeps no record, and passes the log and the links on to
// the front end; a recorder keeps what the game does from the moment it is attached.

#include "game/game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/recorder.h"
#include "menus/scene_url_controller.h"
#include "storage/memory_store.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Lines : LogSink {
  void Line(const std::string& line) override { lines.push_back(line); }
  std::vector<std::string> lines;
};

struct Opener : Host {
  void OpenUrl(const std::string& url) override { opened.push_back(url); }
  void Quit() override { ++quits; }
  std::vector<std::string> opened;
  int quits = 0;
};

class GameAssembly : public ::testing::Test {
 protected:
  GameAssembly() {
    Game::Options options;
    options.log = &log_;
    options.opener = &opener_;
    game_ = std::make_unique<Game>(std::make_unique<MemoryStore>(), options);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) game_->engine().Step(1.0f / 60.0f);
  }
  SceneUrlController& Navigation() {
    for (Component* component : game_->engine().Components()) {
      if (auto* found = dynamic_cast<SceneUrlController*>(component)) return *found;
    }
    throw std::logic_error("no SceneUrlController on the screen");
  }

  Lines log_;
  Opener opener_;
  Recorder recorder_;  // outlives the game
  std::unique_ptr<Game> game_;
};

TEST_F(GameAssembly, OrdinaryPlayPassesTheLogAndLinksOnAndKeepsNothing) {
  ASSERT_TRUE(game_->engine().LoadNow("MainMenu"));
  Frames(2);
  EXPECT_THAT(log_.lines, Contains("Initializing House Ads"));
  EXPECT_THAT(game_->ads().calls(), IsEmpty());

  Navigation().OpenUrl("https://example.org/sharik");
  Frames(30);  // the link opens after 0.32 s
  EXPECT_THAT(opener_.opened, ElementsAre("https://example.org/sharik"));

  // The quit request is the game's to hold: the opener only opens links.
  EXPECT_FALSE(game_->quit_requested());
  ASSERT_TRUE(game_->engine().Click(*game_->engine().FindPath("/Quit")));
  EXPECT_TRUE(game_->quit_requested());
  EXPECT_EQ(opener_.quits, 0);
}

TEST_F(GameAssembly, ARecorderKeepsWhatTheGameDoesOnceAttached) {
  ASSERT_TRUE(game_->engine().LoadNow("MainMenu"));
  Frames(2);
  const std::size_t lines_before = log_.lines.size();
  ASSERT_GT(lines_before, 0u);

  game_->Attach(recorder_);
  ASSERT_TRUE(game_->engine().LoadNow("MainMenu"));
  Frames(2);
  Navigation().OpenUrl("https://example.org/sharik");
  Frames(30);
  ASSERT_TRUE(game_->engine().Click(*game_->engine().FindPath("/Quit")));

  // The record starts at the attachment and holds what the front end was also given.
  const std::vector<std::string> since(log_.lines.begin() + lines_before, log_.lines.end());
  EXPECT_EQ(recorder_.log(), since);
  EXPECT_THAT(game_->ads().calls(), Contains("initialize 5183207"));
  EXPECT_THAT(recorder_.opened(), ElementsAre("https://example.org/sharik"));
  EXPECT_THAT(opener_.opened, ElementsAre("https://example.org/sharik"));
  EXPECT_TRUE(recorder_.quit());
  EXPECT_TRUE(game_->quit_requested());
}

}  // namespace
