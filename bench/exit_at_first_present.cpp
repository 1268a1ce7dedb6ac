// Preloaded into a window program (LD_PRELOAD) by bench/window-bench.sh: it ends the program
// right after its first presented frame, so that the start of a program that runs on until it
// is closed, as the game does when a player starts it, can be timed to that frame without a
// script or any switch of the program's own. The same for each program timed beside it.

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  real(renderer);
  _exit(0);
}
