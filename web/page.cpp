#include "web/page.h"

#include <random>
#include <string_view>

#include "web/page_game.h"
#include "web/page_input.h"
#include "web/page_loop.h"
#include "web/query_window.h"

int RunPage(const ScreenCatalog& screens, int argc, char** argv) {
  std::string_view first_screen = "MainMenu";
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::string_view(argv[i]) == "--screen") first_screen = argv[i + 1];
  }
  // They live as long as the page does.
  static PageGame game(screens, std::random_device{}());
  static PageInput input(game.engine());
  static PageLoop loop(game, input);
  OpenQueryWindow(game.World());
  if (!game.engine().LoadNow(first_screen)) game.engine().LoadNow("MainMenu");
  input.Listen("#canvas");
  loop.Start();
  return 0;
}
