// The yardstick of the window's start: a minimal SDL2 program that opens the same window as
// sharik (same size, flags and renderer) and presents one cleared frame, then exits.

#include <SDL.h>

#include "bench/sdl_window.h"

int main(int, char**) {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = OpenLikeTheGame("bench-empty-window", &window);
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 28, 36, 58, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
