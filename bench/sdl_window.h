#pragma once

#include <SDL.h>

#include <cstdio>

// The minimal programs' window: the same size, flags and renderer as the game's (presenting
// without vsync). Null renderer, with the reason on standard error, when there is none.
inline SDL_Renderer* OpenLikeTheGame(const char* program, SDL_Window** window) {
  *window = nullptr;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "%s: %s\n", program, SDL_GetError());
    return nullptr;
  }
  *window = SDL_CreateWindow("sharik", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      *window
          ? SDL_CreateRenderer(*window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
          : nullptr;
  if (!renderer) std::fprintf(stderr, "%s: %s\n", program, SDL_GetError());
  return renderer;
}
