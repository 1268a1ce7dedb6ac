#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

// One texture shared by everything the painter draws: the small white pictures that it tints
// (lines of text, the masks of small round shapes) and a white pixel that plain shapes take their
// colour from, so that a frame goes to the renderer as one batch of triangles, drawn one way.
// Pictures are packed in shelves: they fill rows from the left, and a row is as tall as its
// tallest picture. The texture starts as large as the main menu needs (256 pixels wide, 512
// tall: the main menu's lines at 1280 x 720 fill more than a square of 256 and less than half
// of one of 512) and doubles when it is full, up to its largest size, where it starts afresh
// when full. Every start, larger or not,
// has a new generation, so that a picture placed in an earlier one is known to be gone.
class Atlas {
 public:
  explicit Atlas(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~Atlas();
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  // False, with the reason in `error`, when the texture cannot be made.
  bool Create(std::string* error);
  SDL_Texture* texture() const { return texture_; }
  // The texture's width and height in pixels, now.
  int width() const { return width_; }
  int height() const { return height_; }
  // The largest it grows to: a picture wider or taller than that never fits.
  static constexpr int largest_size() { return kLargestSize; }
  std::uint64_t generation() const { return generation_; }
  // Where plain shapes sample the texture: the middle of its white pixel, in texture units.
  float white_u() const { return white_u_; }
  float white_v() const { return white_v_; }

  // Copies `pixels` (ARGB, `pitch` bytes a row) to a free place, given in `place`; false when
  // there is no room left (nothing changed then).
  bool Put(int width, int height, const void* pixels, int pitch, SDL_Rect* place);
  // For a picture that did not fit: forgets every picture and runs `render` (which puts the
  // picture and says whether it fit) again, in a texture twice as large while the atlas can
  // grow, until it fits or the atlas is as large as it gets.
  template <class Render>
  void RenderAfresh(Render render);

 private:
  static constexpr int kFirstWidth = 256;
  static constexpr int kFirstHeight = 512;
  static constexpr int kLargestSize = 1024;

  // A texture of `width` x `height` pixels in place of the one there is; false, with the
  // reason in `error`, when it cannot be made (the old one stays then).
  bool MakeTexture(int width, int height, std::string* error);
  // Forgets every picture, in a texture twice as large while it can grow (the same one when a
  // larger cannot be made); true when it grew.
  bool MakeRoom();
  // Forgets every picture, and places the white pixel.
  void StartAfresh();

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::uint64_t generation_ = 0;
  float white_u_ = 0.0f;
  float white_v_ = 0.0f;
  int shelf_x_ = 0;
  int shelf_y_ = 0;
  int shelf_height_ = 0;
};

template <class Render>
void Atlas::RenderAfresh(Render render) {
  bool grew = false;
  do {
    grew = MakeRoom();
  } while (!render() && grew);
}
