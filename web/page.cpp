#include "web/page.h"

#include <memory>
#include <random>
#include <string_view>

#include "platform/browser_history.h"
#include "platform/browser_store.h"
#include "sim/session.h"
#include "web/new_tab_opener.h"
#include "web/page_input.h"
#include "web/page_loop.h"
#include "web/progress_files.h"
#include "web/query_window.h"

int RunPage(const ScreenCatalog& screens, int argc, char** argv) {
  std::string_view first_screen = "MainMenu";
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::string_view(argv[i]) == "--screen") first_screen = argv[i + 1];
  }
  Session::Options options;
  options.seed = std::random_device{}();
  options.developer_mode = false;
  options.screens = &screens;
  options.ads = HouseAds::Settings{};  // a real network's pace, not the runner's
  // They live as long as the page does. The recorder passes opened links on to the browser.
  static Session game(std::make_unique<BrowserStore>(), options,
                      std::make_unique<BrowserHistory>());
  static NewTabOpener opener;
  game.recorder().SetUrlOpener(&opener);
  static ProgressFiles files(game);
  game.recorder().SetProgressFiles(&files);
  static PageInput input(game.engine());
  static PageLoop loop(game, input);
  OpenQueryWindow(game.World());
  if (!game.engine().LoadNow(first_screen)) game.engine().LoadNow("MainMenu");
  input.Listen("#canvas");
  loop.Start();
  return 0;
}
