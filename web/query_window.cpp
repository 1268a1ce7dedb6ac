#include "web/query_window.h"

#include <emscripten.h>

#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/recorder.h"
#include "script/game_world.h"
#include "script/queries.h"

namespace {

Game* game = nullptr;
Recorder recorder;
std::optional<ScriptWorld> world;
std::string answer;

}  // namespace

void OpenQueryWindow(Game& page_game) { game = &page_game; }

// "+" and then each line after a line break, or "-" and the reason why the query failed.
// The text stays valid until the next query.
extern "C" EMSCRIPTEN_KEEPALIVE const char* sharik_query(const char* query) {
  std::vector<std::string> lines;
  std::string error;
  if (game && !world) {
    game->Attach(recorder);
    world = GameWorld(*game, recorder);
    world->step = nullptr;  // a query never runs a frame
  }
  if (!world) {
    answer = "-the game has not started";
  } else if (RunQuery(*world, query, &lines, &error)) {
    answer = "+";
    for (const std::string& line : lines) answer += "\n" + line;
  } else {
    answer = "-" + error;
  }
  return answer.c_str();
}
