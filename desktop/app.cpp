#include "desktop/app.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "desktop/data_dir.h"
#include "desktop/file_log.h"
#include "desktop/font_finder.h"
#include "desktop/game_window.h"
#include "desktop/input_router.h"
#include "desktop/pictures_dir.h"
#include "desktop/png_writer.h"
#include "desktop/progress_transfer.h"
#include "desktop/result_share.h"
#include "desktop/sdl_sound.h"
#include "desktop/stop_signals.h"
#include "desktop/url_opener.h"
#include "desktop/window_game.h"
#include "draw/effects_drawing.h"
#include "engine/frame_clock.h"
#include "game/game.h"
#include "game/recorder.h"
#include "game/save_owner.h"
#include "script/game_world.h"
#include "script/script_source.h"
#include "storage/save_lock.h"

namespace {

// Without vsync, frames are spaced at least this far apart.
constexpr std::chrono::duration<double> kShortestFrame = std::chrono::microseconds(16'000);

int Fail(const std::string& problem) {
  std::cerr << "sharik: " << problem << '\n';
  return 1;
}

// One frame in the window: its input, the engine's step, and the drawing of the result.
class FrameRunner {
 public:
  // A window is worked with a mouse until a finger touches it.
  FrameRunner(GameWindow& window, Game& game) : window_(window), game_(game) {
    game_.engine().SetPointing(Pointing::kMouse);
  }

  // Once the game has asked to quit, or the window was closed, no frame runs any more.
  bool stopped() const { return closed() || game_.quit_requested(); }
  // The window was closed, or the game told to stop by a signal.
  bool closed() const { return closed_ || stop_signals::Received(); }
  void set_paced(bool paced) { paced_ = paced; }

  void Run(float frame_time) {
    const auto started = std::chrono::steady_clock::now();
    PollEvents();
    if (stopped()) return;
    // The window's shape, as it is now: the corner buttons and the covers follow it.
    game_.engine().SetView(window_.viewport().ToView());
    game_.engine().Step(frame_time);
    if (stopped()) return;
    BuildFrame(game_.engine(), game_.presentation(), window_.viewport(), &list_);
    window_.Draw(list_);
    window_.Present();
    presented_ = true;
    if (paced_) {
      stop_signals::SleepFor(started, frame_time);
    } else if (!window_.vsync() && !scripted_) {
      stop_signals::SleepFor(started, kShortestFrame.count());
    }
  }

  void set_scripted(bool scripted) { scripted_ = scripted; }
  // The frame last presented, pixel for pixel.
  bool Capture(int* width, int* height, std::vector<std::uint8_t>* rgba, std::string* error) {
    if (!presented_) {
      *error = "no frame has been presented yet";
      return false;
    }
    return window_.Capture(list_, width, height, rgba, error);
  }

 private:
  void PollEvents() {
    Engine& engine = game_.engine();
    const PointerSpace space = window_.pointer_space();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      switch (input_.Handle(event, space, engine)) {
        case InputRouter::WindowAction::kClose:
          closed_ = true;
          break;
        case InputRouter::WindowAction::kToggleFullscreen:
          window_.ToggleFullscreen();
          break;
        case InputRouter::WindowAction::kNone:
          break;
      }
    }
    input_.QueueTouches(engine);
  }

  GameWindow& window_;
  Game& game_;
  InputRouter input_;
  DisplayList list_;
  bool closed_ = false;
  bool paced_ = false;
  bool scripted_ = false;
  bool presented_ = false;
};

// Another copy of the game holds the save: one line on standard error and, for a player who
// may have started this one from the desktop's menu with no terminal to read, the same in a
// message box where one can be shown, in each of the game's languages as the page's notices are
// (the plain X11 box of SDL draws Latin letters only). A script shows no box.
int OpenAlready(const std::string& store_path, bool scripted) {
  std::cerr << SaveTakenLine("sharik", store_path) << '\n';
  if (!scripted) {
    const std::string text = SaveNoticeLines(SaveNotice::kOpenInAnotherWindow);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "sharik", text.c_str(), nullptr);
  }
  return kSaveTakenStatus;
}

void Play(FrameRunner& frames, Game& game) {
  game.engine().LoadNow("MainMenu");
  FrameClock clock;
  while (!frames.stopped()) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    frames.Run(clock.Tick(std::chrono::duration<double>(now).count()));
  }
}

// A script reads what the game did: only here does the window keep a record, in `recorder`,
// which outlives the game.
int RunScript(std::istream& file, const std::string& path, FrameRunner& frames, Game& game,
              Recorder& recorder) {
  frames.set_scripted(true);
  game.Attach(recorder);
  ScriptWorld world =
      GameWorld(game, recorder, [&frames](float frame_time) { frames.Run(frame_time); });
  world.stopped = [&frames] { return frames.closed(); };
  Script script(std::move(world), std::cout, std::cerr);
  script.AddCommand("screenshot", [&frames](const std::vector<Token>& words, std::string* error) {
    if (words.size() != 2) {
      *error = "usage: screenshot FILE.png";
      return false;
    }
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    return frames.Capture(&width, &height, &rgba, error) &&
           WritePng(words[1].text, width, height, rgba, error);
  });
  script.AddCommand("pace", [&frames](const std::vector<Token>& words, std::string* error) {
    if (words.size() != 2 || (words[1].text != "on" && words[1].text != "off")) {
      *error = "usage: pace on|off (on: each frame lasts its frame time)";
      return false;
    }
    frames.set_paced(words[1].text == "on");
    return true;
  });
  const int status = script.Run(file, path);
  std::cout.flush();
  if (status == Script::kStopped) {
    std::cerr << "sharik: the window closed at line " << script.line_number()
              << ", before the end of the script\n";
  }
  return status;
}

}  // namespace

int RunApp(const Options& options) {
  std::string error;
  // A script that cannot be read is a bad argument, told before anything else is tried.
  std::ifstream script_file;
  const bool scripted = !options.script_file.empty();
  if (scripted && !OpenScript(options.script_file, &script_file, &error)) {
    std::cerr << "sharik: " << error << '\n';
    return 2;
  }
  const std::string data_dir =
      options.data_dir.empty() ? DefaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))
                               : options.data_dir;
  if (data_dir.empty()) return Fail("no data folder: HOME is not set (use --data-dir DIR)");
  const std::string store_path = StorePath(data_dir);
  // An export reads what is there and makes nothing, not even the data folder.
  if (!options.export_file.empty()) return ExportProgressFile(store_path, options.export_file);
  if (!options.import_file.empty()) {
    return ImportProgressFile(data_dir, store_path, options.import_file);
  }
  if (!MakeDataDir(data_dir, &error)) return Fail(error);
  // The save is this copy's alone while it runs: two copies would each write back the counters
  // they read, and one would undo the other's trainings (or an import).
  const SaveLock save(store_path);
  if (save.state() == SaveLock::State::kTaken) return OpenAlready(store_path, scripted);

  FileLog log;
  if (!options.log_file.empty() && !log.Open(options.log_file, &error)) return Fail(error);

  const std::string font = FindFontFile("DejaVu Sans", &error);
  if (font.empty()) return Fail(error);

  GameWindow::Settings settings;
  settings.width = options.width;
  settings.height = options.height;
  settings.fullscreen = options.fullscreen;
  settings.vsync = !scripted;  // a script runs as fast as it can, unless it asks for pace
  stop_signals::Install();
  std::unique_ptr<GameWindow> window = GameWindow::Open(settings, font, &error);
  if (!window) return Fail(error);

  UrlOpener opener;
  WindowSharer sharer(PicturesDir(std::getenv("XDG_PICTURES_DIR"), std::getenv("XDG_CONFIG_HOME"),
                                  std::getenv("HOME"), data_dir),
                      std::getenv("HOME"));
  sharer.SetWindow(window.get());
  Recorder recorder;  // for a script only
  const std::unique_ptr<Game> game = MakeWindowGame(
      options, data_dir, options.log_file.empty() ? nullptr : &log, &opener, &sharer);

  // A script runs as fast as it can and is not listened to: it opens no audio device (which
  // could only talk on standard error where there is none), and its sounds are recorded.
  std::unique_ptr<SdlSound> sound;
  if (!scripted) {
    sound = std::make_unique<SdlSound>(options.log_file.empty() ? nullptr : &log);
    game->presentation().SetSoundOut(sound.get());
  }
  FrameRunner frames(*window, *game);
  if (scripted) return RunScript(script_file, options.script_file, frames, *game, recorder);
  Play(frames, *game);
  return 0;
}
