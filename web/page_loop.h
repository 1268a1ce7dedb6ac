#pragma once

#include <emscripten/html5.h>

#include "draw/display_list.h"
#include "draw/viewport.h"
#include "engine/frame_clock.h"

class Game;
class PageInput;
class PageSpeech;

// The page's one frame loop, on the browser's animation frames: the canvas fitted to the
// window at the device's pixel ratio, the engine's view set to its shape and its safe area
// (the page's env(safe-area-inset-*)), this frame's input, one step of the engine with the
// frame time from the frames' timestamps, the drawing with the keyboard's focus ring, and what a
// screen reader is told. Once the game asks to quit, the
// loop ends and the page shows its closed state; once another tab has taken the save over, it
// ends too.
class PageLoop {
 public:
  PageLoop(Game& game, PageInput& input, PageSpeech& speech)
      : game_(game), input_(input), speech_(speech) {}
  PageLoop(const PageLoop&) = delete;
  PageLoop& operator=(const PageLoop&) = delete;

  // Reads once whether the page's watchers take every frame's step (only with ?bench).
  void Start();

 private:
  static EM_BOOL OnAnimationFrame(double now_ms, void* self);
  bool Frame(double now_ms);
  // False while the canvas has no size (the page is not laid out).
  bool FitCanvas();

  Game& game_;
  PageInput& input_;
  PageSpeech& speech_;
  Viewport viewport_{1, 1};
  DisplayList list_;
  FrameClock clock_;
  bool report_steps_ = false;
};
