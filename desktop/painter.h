#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "desktop/atlas.h"
#include "desktop/disc_masks.h"
#include "desktop/text_cache.h"
#include "draw/display_list.h"

// Draws display lists with an SDL renderer, in the ways a software rasteriser does cheaply:
// it pays far more for a triangle than for the few pixels a small one fills. The backdrop is
// the colour the output is cleared to; what the game places is clipped to the field, what the
// view places is not (each run of the list under its own clip rectangle). Lines of text, small
// discs and small rings are quads of the atlas, two triangles each, tinted by their colour, its
// alpha too. Other shapes are untextured triangles: their opaque insides without blending, their
// rims feathered one pixel wide and blended, so that the rims are smooth while the insides keep the
// exact colour, as the discs' masks do. Triangles of each kind are batched; a shape or a line joins
// a batch drawn before others only when it overlaps nothing of theirs that it would have to stand
// in front of, so a frame looks as if it were drawn in the list's order.
class Painter {
 public:
  Painter(SDL_Renderer* renderer, std::string font_file);
  bool Load(std::string* error) { return atlas_.Create(error) && text_.Load(error); }

  // Draws the frame on the renderer's current target (not presented).
  void Draw(const DisplayList& list);

 private:
  struct Box {
    float left, top, right, bottom;
  };
  // Triangles drawn together: opaque shapes, then blended ones, then the atlas's quads.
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
  void FillRoundedRing(const RoundedRing& ring);
  // The band between four outlines of as many corners each, from the inside out: clear, the
  // colour, the colour, clear.
  void FillBand(const std::vector<PixelPoint> (&outlines)[4], Rgba8 colour);
  void Disc(const FilledCircle& circle);
  void RingFromMask(const Ring& ring);
  void Text(const TextRun& run);
  // A picture of the atlas tinted with `colour`, at whole pixels.
  void AtlasQuad(const SDL_Rect& source, const SDL_Rect& place, Rgba8 colour);
  // One primitive, into the batches.
  void Paint(const Primitive& item);
  // Makes room for a shape in `batch`: what stands after it and overlaps is drawn first.
  Batch& BatchFor(Batch& batch, const Box& box, Rgba8 colour);
  void Flush();
  static int Vertex(Batch& batch, PixelPoint at, Rgba8 colour, std::uint8_t alpha);

  SDL_Renderer* renderer_;
  Atlas atlas_;
  TextCache text_;
  DiscMasks discs_;
  Batch opaque_;
  Batch blended_;
  Batch atlas_quads_;
  std::vector<PixelPoint> outline_;
  std::vector<PixelPoint> inner_;
  std::vector<PixelPoint> outer_;
  std::vector<int> triangles_;
  std::vector<PixelPoint> band_[4];
};
