// The same play on a phone held sideways, held upright, and turned back and forth during it:
// what the runner prints and where every ball stands in the world, frame by frame, are the
// same. The field only turns; its balls, the random draws, the presses by the rules' hit
// tests, the points, the times and the store stay as they are. Played by the trainings' own
// runner scripts (tests/scripts/) and by whole trainings of each skill whose taps land on the
// balls' places.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "draw/viewport.h"
#include "engine/engine.h"
#include "script/script.h"
#include "sim/session.h"
#include "tests/support/class_wide_values.h"
#include "tests/support/object_tree.h"

namespace {

enum class Holding { kSideways, kUpright, kTurning };

// What a run printed, and each frame's balls: their paths and places in the world.
struct Played {
  std::string printed;
  std::vector<std::string> frames;
};

std::string Balls(const Engine& engine) {
  std::vector<const Object*> objects;
  CollectObjects(engine.root(), &objects);
  std::ostringstream out;
  for (const Object* object : objects) {
    if (!object->collider() || object->collider()->layer != 0 || !object->shown()) continue;
    const Vec3 at = object->position();
    out << object->Path() << ' ' << at.x << ' ' << at.y << ' ' << object->size().x << ';';
  }
  return out.str();
}

Played Play(const std::string& script_text, Holding holding) {
  KeepClassWideValues kept;
  std::ostringstream messages;
  Session session({}, messages);
  Engine& engine = session.game().engine();
  const View sideways = Viewport(844, 390).ToView();
  const View upright = Viewport(390, 844).ToView();
  engine.SetView(holding == Holding::kUpright ? upright : sideways);
  Played played;
  int frame = 0;
  Script script(session.World([&](float dt) {
    // Turned every seven frames, whatever is going on.
    if (holding == Holding::kTurning && ++frame % 7 == 0) {
      engine.SetView(engine.view() == upright ? sideways : upright);
    }
    engine.Step(dt);
    played.frames.push_back(Balls(engine));
  }),
                messages, messages);
  std::istringstream in(script_text);
  const int status = script.Run(in);
  played.printed = messages.str() + "exit " + std::to_string(status);
  return played;
}

// Whole trainings, every tap landing on a ball's place in the world.
const char* const kTrainings[] = {
    "load Reaction_1\nrepeat 10\nuntil colour /Ball = yellow max 600\ntap at /Ball\nframe\nend\n"
    "until shown /ResultPanel = true max 200\nprint value ReactionGame_1.times\n"
    "print store R1Best\nprint store R1BestAve\n",
    "load Speed_1\nrepeat 200\nframe 6\ntap at /Field/Ball1\ntap at /Field/Ball2\n"
    "tap at /Field/Ball3\nend\nuntil shown /ResultPanel = true max 3000\n"
    "print value SpeedPointsController.points\nprint store Speed1Best\n",
    // Its thirty balls, one after another.
    "load Attention_1\nframe 200\nrepeat 30\ntap at OnBallAttention#0\nframe 3\nend\n"
    "until shown /ResultPanel = true max 200\nprint value AttentionBallsCreate.counter\n"
    "print text /ResultPanel/Value1\n",
};

void ExpectTheSame(const std::string& what, const std::string& text) {
  SCOPED_TRACE(what);
  const Played sideways = Play(text, Holding::kSideways);
  EXPECT_NE(sideways.printed.find("exit 0"), std::string::npos) << sideways.printed;
  EXPECT_FALSE(sideways.frames.empty());
  for (const Holding holding : {Holding::kUpright, Holding::kTurning}) {
    SCOPED_TRACE(holding == Holding::kUpright ? "upright" : "turned back and forth");
    const Played other = Play(text, holding);
    EXPECT_EQ(other.printed, sideways.printed);
    ASSERT_EQ(other.frames.size(), sideways.frames.size());
    for (std::size_t i = 0; i < sideways.frames.size(); ++i) {
      ASSERT_EQ(other.frames[i], sideways.frames[i]) << "frame " << i;
    }
  }
}

TEST(TurnedPlay, AWholeTrainingOfEachSkillPlaysTheSameHeldEitherWay) {
  for (const char* training : kTrainings) ExpectTheSame(training, training);
}

TEST(TurnedPlay, TheTrainingsScriptsRunTheSameHeldEitherWay) {
  int scripts = 0;
  for (const char* skill : {"reaction", "speed", "attention"}) {
    const std::filesystem::path folder =
        std::filesystem::path(SHARIK_SOURCE_DIR) / "tests" / "scripts" / skill;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() != ".sim") continue;
      std::ifstream file(entry.path());
      std::stringstream text;
      text << file.rdbuf();
      // Includes are found beside the script: these stand on their own.
      if (text.str().find("\ninclude ") != std::string::npos) continue;
      ++scripts;
      ExpectTheSame(entry.path().filename().string(), text.str());
    }
  }
  EXPECT_GE(scripts, 10);
}

}  // namespace
