#include "desktop/app.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>

#include "desktop/data_dir.h"
#include "desktop/file_log.h"
#include "desktop/font_finder.h"
#include "desktop/game_window.h"
#include "desktop/input_router.h"
#include "desktop/png_writer.h"
#include "desktop/progress_transfer.h"
#include "desktop/stop_signals.h"
#include "desktop/url_opener.h"
#include "draw/display_list_builder.h"
#include "sim/script_source.h"
#include "sim/session.h"

namespace {

constexpr float kFirstFrameTime = 1.0f / 60.0f;
// A stall (the window dragged, the machine asleep) must not throw the game far ahead.
constexpr float kLongestFrameTime = 0.25f;
// Without vsync, frames are spaced at least this far apart.
constexpr std::chrono::duration<double> kShortestFrame = std::chrono::microseconds(16'000);

int Fail(const std::string& problem) {
  std::cerr << "sharik: " << problem << '\n';
  return 1;
}

// One frame in the window: its input, the engine's step, and the drawing of the result.
class FrameRunner {
 public:
  FrameRunner(GameWindow& window, Session& session) : window_(window), session_(session) {}

  // Once the game has asked to quit, or the window was closed, no frame runs any more.
  bool stopped() const { return closed() || session_.recorder().quit(); }
  // The window was closed, or the game told to stop by a signal.
  bool closed() const { return closed_ || stop_signals::Received(); }
  void set_paced(bool paced) { paced_ = paced; }

  void Run(float frame_time) {
    const auto started = std::chrono::steady_clock::now();
    PollEvents();
    if (stopped()) return;
    session_.engine().Step(frame_time);
    if (stopped()) return;
    BuildDisplayList(session_.engine().DrawOrder(), window_.viewport(), &list_);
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
    Engine& engine = session_.engine();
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
  Session& session_;
  InputRouter input_;
  DisplayList list_;
  bool closed_ = false;
  bool paced_ = false;
  bool scripted_ = false;
  bool presented_ = false;
};

void Play(FrameRunner& frames, Session& session) {
  session.engine().LoadNow("MainMenu");
  auto last = std::chrono::steady_clock::now();
  float frame_time = kFirstFrameTime;
  while (!frames.stopped()) {
    frames.Run(frame_time);
    const auto now = std::chrono::steady_clock::now();
    frame_time = std::min(std::chrono::duration<float>(now - last).count(), kLongestFrameTime);
    last = now;
  }
}

int RunScript(std::istream& file, FrameRunner& frames, Session& session) {
  frames.set_scripted(true);
  ScriptWorld world = session.World([&frames](float frame_time) { frames.Run(frame_time); });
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
  const int status = script.Run(file);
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
  if (!MakeDataDir(data_dir, &error)) return Fail(error);
  const std::string store_path = data_dir + "/prefs.sqlite3";
  if (!options.export_file.empty()) return ExportProgressFile(store_path, options.export_file);
  if (!options.import_file.empty()) return ImportProgressFile(store_path, options.import_file);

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

  Session::Options game;
  game.store_path = store_path;
  // A script sees the same random draws as in the runner; a person gets new ones each time.
  game.seed = scripted ? 1 : std::random_device{}();
  game.developer_mode = options.developer_mode;
  game.ads = options.ads;
  game.forward_log = options.log_file.empty() ? nullptr : &log;
  Session session(game, std::cerr);
  UrlOpener opener;
  session.recorder().SetUrlOpener(&opener);

  FrameRunner frames(*window, session);
  if (scripted) return RunScript(script_file, frames, session);
  Play(frames, session);
  return 0;
}
