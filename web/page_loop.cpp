#include "web/page_loop.h"

#include <emscripten.h>

#include <cmath>

#include "draw/effects_drawing.h"
#include "game/game.h"
#include "web/canvas_painter.h"
#include "web/page_input.h"
#include "web/page_speech.h"

namespace {

constexpr const char* kCanvas = "#canvas";

// Counts the frame drawn, with the time its work took (input to drawing), for the page's
// watchers: the first one marks "sharik-first-frame" on the page's timeline and tells the page
// (which then sets up what can wait for the game to show).
EM_JS(void, ReportFrame, (double work_ms), {
  const page = globalThis.sharik;
  if (page.frames++ == 0) {
    performance.mark("sharik-first-frame");
    document.dispatchEvent(new Event("sharik-first-frame"));
  }
  if (page.frameTimes) page.frameTimes.push(work_ms);
});

// For the benchmark's watchers only: the frame's start on the page's clock and the game's
// time after its step, both in milliseconds.
EM_JS(int, StepsWatched, (), { return globalThis.sharik.steps ? 1 : 0; });
EM_JS(void, ReportStep, (double now_ms, double game_ms),
      { globalThis.sharik.steps.push({now : now_ms, game : game_ms}); });

EM_JS(void, ShowClosed, (), { document.dispatchEvent(new Event("sharik-closed")); });

// Another tab took the save over (web/page/boot.js says so on the page): this one plays no more.
EM_JS(int, TakenOver, (), { return Module.sharikTakenOver ? 1 : 0; });

// The safe area's insets in CSS pixels, as the page's #safe-area element takes them from
// env(safe-area-inset-*) into its padding: left, top, right, bottom into `insets`. They change
// only as the phone turns, so the style is read when the element's box changes size (or the
// window's does, for a notch that only moves to the other side) and each frame copies the
// numbers kept.
EM_JS(void, ReadSafeArea, (float* insets), {
  const page = globalThis.sharik;
  if (!page.safeArea) {
    const kept = [ 0, 0, 0, 0 ];
    const probe = document.getElementById("safe-area");
    const sides = [ "paddingLeft", "paddingTop", "paddingRight", "paddingBottom" ];
    function refresh() {
      const style = probe ? getComputedStyle(probe) : null;
      for (let i = 0; i < 4; ++i) {
        const pixels = style ? parseFloat(style[sides[i]]) : 0;
        kept[i] = isFinite(pixels) ? pixels : 0;
      }
    }
    refresh();
    if (probe && globalThis.ResizeObserver)
      new ResizeObserver(refresh).observe(probe, {box : "border-box"});
    window.addEventListener("resize", refresh);
    window.addEventListener("orientationchange", refresh);
    page.safeArea = kept;
  }
  for (let i = 0; i < 4; ++i) HEAPF32[(insets >> 2) + i] = page.safeArea[i];
});

}  // namespace

void PageLoop::Start() {
  report_steps_ = StepsWatched() != 0;
  emscripten_request_animation_frame_loop(OnAnimationFrame, this);
}

EM_BOOL PageLoop::OnAnimationFrame(double now_ms, void* self) {
  return static_cast<PageLoop*>(self)->Frame(now_ms) ? EM_TRUE : EM_FALSE;
}

bool PageLoop::FitCanvas() {
  double css_width = 0.0;
  double css_height = 0.0;
  emscripten_get_element_css_size(kCanvas, &css_width, &css_height);
  if (css_width < 1.0 || css_height < 1.0) return false;
  const double ratio = emscripten_get_device_pixel_ratio();
  const int width = static_cast<int>(std::lround(css_width * ratio));
  const int height = static_cast<int>(std::lround(css_height * ratio));
  const float pixels_per_css_pixel = static_cast<float>(static_cast<double>(width) / css_width);
  if (width != viewport_.width() || height != viewport_.height())
    viewport_ = Viewport(width, height);
  // Input arrives in CSS pixels: times the device pixel ratio, as the backing store rounds it.
  input_.SetSpace(viewport_, pixels_per_css_pixel);
  // Every frame, from the insets kept: a notch moves as the phone turns.
  float insets[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  ReadSafeArea(insets);
  const PixelInsets safe{insets[0] * pixels_per_css_pixel, insets[1] * pixels_per_css_pixel,
                         insets[2] * pixels_per_css_pixel, insets[3] * pixels_per_css_pixel};
  game_.engine().SetView(viewport_.ToView(safe));
  return true;
}

bool PageLoop::Frame(double now_ms) {
  if (TakenOver()) return false;
  const double started = emscripten_get_now();
  const float frame_time = clock_.Tick(now_ms / 1000.0);
  const bool drawable = FitCanvas();
  input_.QueueTouches();
  Engine& engine = game_.engine();
  engine.Step(frame_time);
  if (report_steps_) ReportStep(now_ms, engine.real_time() * 1000.0);
  if (game_.quit_requested()) {
    ShowClosed();
    return false;
  }
  speech_.Frame();
  if (drawable) {
    BuildFrame(engine, game_.presentation(), viewport_, &list_);
    PaintCanvas(list_, viewport_.width(), viewport_.height());
    ReportFrame(emscripten_get_now() - started);
  }
  return true;
}
