#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "desktop/atlas.h"
#include "desktop/disc_masks.h"
#include "desktop/text_cache.h"
#include "draw/display_list.h"

// Draws display lists with an SDL renderer, in the ways a software rasteriser does cheaply:
// it pays far more for a triangle than for the few pixels a small one fills, and it compiles a
// program of its own for every way of drawing (untextured or textured, blended or not) the first
// time it meets it, at some milliseconds and megabytes each. So everything is drawn one way:
// textured from the atlas and blended, as triangles in the list's order, in one batch for each
// run of the list under one clip rectangle: what the game places is clipped to the field, what
// the view places is not. The backdrop is the colour the output is cleared to. Lines of text, small
// discs and small rings are quads of the atlas, two triangles each, tinted by their colour, its
// alpha too. Other shapes take the atlas's white pixel: their insides in their own colour, their
// rims feathered one pixel wide, so that the rims are smooth while the insides keep the exact
// colour, as the discs' masks do.
class Painter {
 public:
  Painter(SDL_Renderer* renderer, std::string font_file);
  bool Load(std::string* error) { return atlas_.Create(error) && text_.Load(error); }

  // Draws the frame on the renderer's current target (not presented).
  void Draw(const DisplayList& list);

 private:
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
  // One primitive, into the batch.
  void Paint(const Primitive& item);
  // Puts the item's picture (its line of text, its disc's or ring's mask) in the atlas.
  void Prepare(const Primitive& item);
  // Draws what is batched.
  void Flush();
  // A plain shape's corner: the atlas's white pixel in `colour` with `alpha`.
  int Vertex(PixelPoint at, Rgba8 colour, std::uint8_t alpha);

  SDL_Renderer* renderer_;
  Atlas atlas_;
  TextCache text_;
  DiscMasks discs_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<PixelPoint> outline_;
  std::vector<PixelPoint> inner_;
  std::vector<PixelPoint> outer_;
  std::vector<int> triangles_;
  std::vector<PixelPoint> band_[4];
};
