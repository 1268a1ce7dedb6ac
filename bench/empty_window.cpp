// The yardstick of the window's start: a minimal SDL2 program that opens the same window as
// sharik (same size, flags and renderer) and presents one cleared frame, then exits. With the
// argument "quad" it also draws one quad of a small texture, blended, as every shape of the game
// is drawn: the least that shows anything, which a software rasteriser pays for with the one
// program it compiles for it. Usage: bench-empty-window [quad]

#include <SDL.h>

#include <cstring>

#include "bench/sdl_window.h"

int main(int argc, char** argv) {
  const bool quad = argc > 1 && std::strcmp(argv[1], "quad") == 0;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = OpenLikeTheGame("bench-empty-window", &window);
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 28, 36, 58, 255);
  SDL_RenderClear(renderer);
  if (quad) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 256, 256);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const Uint32 white = 0xffffffffu;
    const SDL_Rect pixel{0, 0, 1, 1};
    SDL_UpdateTexture(texture, &pixel, &white, 4);
    const SDL_Vertex corners[4] = {{{540.0f, 310.0f}, {0, 206, 255, 255}, {0.002f, 0.002f}},
                                   {{740.0f, 310.0f}, {0, 206, 255, 255}, {0.002f, 0.002f}},
                                   {{740.0f, 410.0f}, {0, 206, 255, 255}, {0.002f, 0.002f}},
                                   {{540.0f, 410.0f}, {0, 206, 255, 255}, {0.002f, 0.002f}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, corners, 4, indices, 6);
  }
  SDL_RenderPresent(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
