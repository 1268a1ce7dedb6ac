#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "desktop/text_cache.h"
#include "draw/display_list.h"

// Draws display lists with an SDL renderer, in the ways a software rasteriser does cheaply.
// The backdrop is the colour the output is cleared to, and the bars are opaque rectangles
// drawn last over whatever strays off the field. Shapes are untextured triangles: their
// opaque insides without blending, their rims feathered one pixel wide and blended, so that
// the rims are smooth while the insides keep the exact colour. Only lines of text are quads of
// the text atlas. Triangles of each kind are batched; a shape or a line joins a batch drawn
// before others only when it overlaps nothing of theirs that it would have to stand in front
// of, so a frame looks as if it were drawn in the list's order.
class Painter {
 public:
  Painter(SDL_Renderer* renderer, std::string font_file);
  bool Load(std::string* error) { return text_.Load(error); }

  // Draws the frame on the renderer's current target (not presented).
  void Draw(const DisplayList& list);

 private:
  struct Box {
    float left, top, right, bottom;
  };
  // Triangles drawn together: opaque shapes, then blended ones, then lines of text.
  struct Batch {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<Box> boxes;  // of what it holds, to keep later shapes behind or in front
    std::vector<Rgba8> colours;
    Box bounds{};
    void Add(const Box& box, Rgba8 colour);
    bool Overlaps(const Box& box) const;
    bool OverlapsOtherColour(const Box& box, Rgba8 colour) const;
    void Clear();
  };

  void Fill(const std::vector<PixelPoint>& outline, bool convex, Rgba8 colour);
  void FillRing(const Ring& ring);
  void Text(const TextRun& run);
  void Bars(const DisplayList& list);
  // Makes room for a shape in `batch`: what stands after it and overlaps is drawn first.
  Batch& BatchFor(Batch& batch, const Box& box, Rgba8 colour);
  void Flush();
  static int Vertex(Batch& batch, PixelPoint at, Rgba8 colour, std::uint8_t alpha);

  SDL_Renderer* renderer_;
  TextCache text_;
  Batch opaque_;
  Batch blended_;
  Batch text_quads_;
  std::vector<PixelPoint> outline_;
  std::vector<PixelPoint> inner_;
  std::vector<PixelPoint> outer_;
  std::vector<int> triangles_;
};
