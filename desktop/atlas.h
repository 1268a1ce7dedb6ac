#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

// One texture shared by the small white pictures that the painter tints (lines of text, the
// masks of small round shapes), so that they go to the renderer together as one batch of
// triangles. Pictures are packed in shelves: they fill rows from the left, and a row is as tall
// as its tallest picture. When it is full it starts afresh; every start has a new generation,
// so that a picture placed in an earlier one is known to be gone.
class Atlas {
 public:
  explicit Atlas(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~Atlas();
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  // False, with the reason in `error`, when the texture cannot be made.
  bool Create(std::string* error);
  SDL_Texture* texture() const { return texture_; }
  static constexpr int size() { return kSize; }
  std::uint64_t generation() const { return generation_; }

  // Copies `pixels` (ARGB, `pitch` bytes a row) to a free place, given in `place`; false when
  // there is no room left (nothing changed then).
  bool Put(int width, int height, const void* pixels, int pitch, SDL_Rect* place);
  // Forgets every picture.
  void Reset();

 private:
  static constexpr int kSize = 1024;

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  std::uint64_t generation_ = 0;
  int shelf_x_ = 0;
  int shelf_y_ = 0;
  int shelf_height_ = 0;
};
