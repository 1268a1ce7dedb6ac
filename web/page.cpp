#include "web/page.h"

#include <emscripten.h>

#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/game_tunables.h"
#include "game/save_owner.h"
#include "storage/browser_history.h"
#include "storage/browser_store.h"
#include "tunables/tunables.h"
#include "web/new_tab_opener.h"
#include "web/page_input.h"
#include "web/page_loop.h"
#include "web/page_share.h"
#include "web/page_sound.h"
#include "web/page_speech.h"
#include "web/progress_files.h"

namespace {

// The page's own options, for measuring only.
constexpr Tunable kBench{
    .name = "bench",
    .type = TunableType::kSwitch,
    .help = "the page keeps every frame's work time and start (the page's own watchers)"};
constexpr Tunable kScreen{.name = "screen",
                          .type = TunableType::kText,
                          .help = "with bench, open that screen at once",
                          .placeholder = "NAME"};

EM_JS(void, WarnOfAddress, (const char* text), { console.warn(UTF8ToString(text)); });

// The browser's first choice of language ("en-US"), into `out` of `size` bytes; empty when it
// names none.
EM_JS(void, ReadBrowserLanguage, (char* out, int size), {
  const tag = (navigator.languages && navigator.languages[0]) || navigator.language || "";
  stringToUTF8(String(tag), out, size);
});

std::string BrowserLanguage() {
  // A language tag's primary language comes first, well inside this.
  char tag[64] = {};
  ReadBrowserLanguage(tag, sizeof tag);
  return tag;
}

// The page's own rows, then the game's tunables.
std::vector<Tunable> PageTunables() {
  std::vector<Tunable> rows = {kBench, kScreen};
  const std::span<const Tunable> game = GameTunables();
  rows.insert(rows.end(), game.begin(), game.end());
  return rows;
}

}  // namespace

// What the page says while another tab holds the save, in each of the game's languages, a line
// each: "another-tab", "play-here" (its button) or "taken-over". The text stays valid until the
// next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* sharik_save_notice(const char* which) {
  static std::string lines;
  const std::string_view asked = which;
  lines = SaveNoticeLines(asked == "another-tab" ? SaveNotice::kOpenInAnotherTab
                          : asked == "play-here" ? SaveNotice::kPlayHere
                                                 : SaveNotice::kTakenOver);
  return lines.c_str();
}

int RunPage(const ScreenCatalog& screens, int argc, char** argv, PageExtra extra) {
  // What the address asks for that is not the game's (a parameter of a shared link) or is
  // wrong is said on the browser's console and left out: the game plays on the rest.
  const std::vector<std::string> args(argv + 1, argv + argc);
  Tunables tunables;
  for (const std::string& problem : ReadEveryTunable(PageTunables(), args, tunables)) {
    WarnOfAddress(("sharik: left out of the address: " + problem).c_str());
  }
  const std::string first_screen =
      tunables.On(kBench) && !tunables.Text(kScreen).empty() ? tunables.Text(kScreen) : "MainMenu";
  // They live as long as the page does. Opened links go on to the browser; the debug log
  // goes nowhere.
  static NewTabOpener opener;
  Game::Options options;
  options.seed = std::random_device{}();
  options.tunables = tunables;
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
  game.engine().SetDeviceLanguage(BrowserLanguage());
  files.SetGame(game);
  static PageSound sound;
  game.presentation().SetSoundOut(&sound);
  game.presentation().SetBuzzer(&sound);
  static PageInput input(game.engine());
  static PageSpeech speech(game);
  ListenToPageButtons(speech);
  static PageLoop loop(game, input, speech);
  if (extra) extra(game);
  if (!game.engine().LoadNow(first_screen)) game.engine().LoadNow("MainMenu");
  input.Listen("#canvas");
  loop.Start();
  return 0;
}
