#include "web/query_window.h"

#include <emscripten.h>

#include <optional>
#include <string>
#include <vector>

#include "sim/queries.h"

namespace {

std::optional<ScriptWorld> world;
std::string answer;

}  // namespace

void OpenQueryWindow(const ScriptWorld& game) {
  world = game;
  world->step = nullptr;  // a query never runs a frame
}

// "+" and then each line after a line break, or "-" and the reason why the query failed.
// The text stays valid until the next query.
extern "C" EMSCRIPTEN_KEEPALIVE const char* sharik_query(const char* query) {
  std::vector<std::string> lines;
  std::string error;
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
