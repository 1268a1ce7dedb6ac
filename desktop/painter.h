#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "desktop/text_cache.h"
#include "draw/display_list.h"

// Draws display lists with an SDL renderer. Shapes become triangles with a feathered edge one
// pixel wide, so that their rims are smooth while their insides keep the exact colour; the
// triangles of neighbouring shapes go to the renderer in one batch.
class Painter {
 public:
  Painter(SDL_Renderer* renderer, std::string font_file);
  bool Load(std::string* error) { return text_.Load(error); }

  // Draws the frame on the renderer's current target (not presented).
  void Draw(const DisplayList& list);

 private:
  void Fill(const std::vector<PixelPoint>& outline, bool convex, Rgba8 colour);
  void FillRing(const Ring& ring);
  void Text(const TextRun& run);
  void Flush();
  int Vertex(PixelPoint at, Rgba8 colour, std::uint8_t alpha);

  SDL_Renderer* renderer_;
  TextCache text_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<PixelPoint> outline_;
  std::vector<PixelPoint> inner_;
  std::vector<PixelPoint> outer_;
  std::vector<int> triangles_;
};
