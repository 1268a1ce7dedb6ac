#include "script/game_world.h"

#include "game/game.h"

ScriptWorld GameWorld(Game& game, Recorder& recorder, std::function<void(float)> step) {
  ScriptWorld world;
  world.game = &game;
  world.recorder = &recorder;
  // Once the game has asked to quit, the process would be gone: no frame runs any more.
  world.step = step ? std::move(step) : [&game](float frame_time) {
    if (!game.quit_requested()) game.engine().Step(frame_time);
  };
  return world;
}
