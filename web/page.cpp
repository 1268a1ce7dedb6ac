#include "web/page.h"

#include <memory>
#include <random>
#include <string_view>

#include "game/game.h"
#include "storage/browser_history.h"
#include "storage/browser_store.h"
#include "web/new_tab_opener.h"
#include "web/page_input.h"
#include "web/page_loop.h"
#include "web/page_share.h"
#include "web/page_sound.h"
#include "web/page_speech.h"
#include "web/progress_files.h"
#include "web/query_window.h"

int RunPage(const ScreenCatalog& screens, int argc, char** argv) {
  std::string_view first_screen = "MainMenu";
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::string_view(argv[i]) == "--screen") first_screen = argv[i + 1];
  }
  // They live as long as the page does. Opened links go on to the browser; the debug log
  // goes nowhere.
  static NewTabOpener opener;
  Game::Options options;
  options.seed = std::random_device{}();
  options.screens = &screens;
  options.opener = &opener;
  static ProgressFiles files;
  options.files = &files;
  static PageSharer sharer;
  options.sharer = &sharer;
  // The settings under a prefix of their own, apart from the saved keys (reduced motion
  // follows the system's choice until the player sets it); the history in the storage.
  static Game game(std::make_unique<BrowserStore>(), options,
                   std::make_unique<BrowserStore>(BrowserStore::kSettingsPrefix),
                   std::make_unique<BrowserHistory>());
  game.settings().SetDefault(Setting::kReducedMotion, SystemPrefersReducedMotion());
  files.SetGame(game);
  static PageSound sound;
  game.presentation().SetSoundOut(&sound);
  game.presentation().SetBuzzer(&sound);
  static PageInput input(game.engine());
  static PageSpeech speech(game);
  ListenToPageButtons(speech);
  static PageLoop loop(game, input, speech);
  OpenQueryWindow(game);
  if (!game.engine().LoadNow(first_screen)) game.engine().LoadNow("MainMenu");
  input.Listen("#canvas");
  loop.Start();
  return 0;
}
