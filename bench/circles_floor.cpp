// The floor of a presented frame: a minimal SDL2 program that opens the game's window (same
// size, flags and renderer, presenting without vsync), clears it and draws N filled circles
// of one size as untextured triangles in one call, then presents. Prints the median CPU time
// of a frame over 600 frames. Usage: bench-circles-floor N [RADIUS_PIXELS]

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/frame_cpu.h"
#include "bench/sdl_window.h"

int main(int argc, char** argv) {
  const int circles = argc > 1 ? std::atoi(argv[1]) : 90;
  const float radius = argc > 2 ? static_cast<float>(std::atof(argv[2])) : 23.4f;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = OpenLikeTheGame("bench-circles-floor", &window);
  if (!renderer) return 1;
  // Triangle fans of 32 sides, on a grid over the playing rectangle.
  constexpr int kSides = 32;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  for (int i = 0; i < circles; ++i) {
    const float x = 190.0f + 900.0f * static_cast<float>(i % 10) / 9.0f;
    const float y = 80.0f + 560.0f * static_cast<float>(i / 10 % 9) / 8.0f;
    const int centre = static_cast<int>(vertices.size());
    vertices.push_back({{x, y}, {0, 206, 255, 255}, {0.0f, 0.0f}});
    for (int side = 0; side < kSides; ++side) {
      const float angle = 6.2831853f * static_cast<float>(side) / kSides;
      vertices.push_back(
          {{x + radius * std::cos(angle), y + radius * std::sin(angle)}, {0, 206, 255, 255}, {}});
      indices.insert(indices.end(), {centre, centre + 1 + side, centre + 1 + (side + 1) % kSides});
    }
  }
  const double median = MedianFrameCpuMs(60, 600, [&] {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 28, 36, 58, 255);
    SDL_RenderClear(renderer);
    if (!indices.empty()) {
      SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                         indices.data(), static_cast<int>(indices.size()));
    }
    SDL_RenderPresent(renderer);
  });
  std::printf("%.3f\n", median);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
