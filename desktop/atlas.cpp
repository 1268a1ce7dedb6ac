/*
 * Packs small pictures into one SDL texture and swaps it for a larger one when room is made. Put
 * advances a shelf position that StartAfresh resets, so places handed out earlier count only
 * within their generation. Create must succeed first, because until then there is no texture and
 * both sides are zero.
 */
#include "desktop/atlas.h"

#include <algorithm>

namespace {

constexpr int kGap = 1;  // pixels between pictures, so that none bleeds into another

}  // namespace

Atlas::~Atlas() {
  if (texture_) SDL_DestroyTexture(texture_);
}

bool Atlas::Create(std::string* error) {
  if (!MakeTexture(kFirstWidth, kFirstHeight, error)) return false;
  StartAfresh();
  return true;
}

bool Atlas::MakeTexture(int width, int height, std::string* error) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) {
    *error = std::string("cannot make the atlas: ") + SDL_GetError();
    return false;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);  // pictures are drawn at their size
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = texture;
  width_ = width;
  height_ = height;
  return true;
}

bool Atlas::Put(int width, int height, const void* pixels, int pitch, SDL_Rect* place) {
  if (width > width_) return false;
  // With 10 pixels asked for at column 250 of 256, the picture starts a new row, one gap below the
  // tallest picture of this one.
  if (shelf_x_ + width > width_) {  // the next row
    shelf_y_ += shelf_height_ + kGap;
    shelf_x_ = 0;
    shelf_height_ = 0;
  }
  if (shelf_y_ + height > height_) return false;
  *place = {shelf_x_, shelf_y_, width, height};
  shelf_x_ += width + kGap;
  shelf_height_ = std::max(shelf_height_, height);
  SDL_UpdateTexture(texture_, place, pixels, pitch);
  return true;
}

bool Atlas::MakeRoom() {
  std::string error;
  // Each side is capped by itself: 256 x 512 becomes 512 x 1024, then 1024 x 1024, where growing
  // ends.
  const bool grew =
      (width_ < kLargestSize || height_ < kLargestSize) &&
      MakeTexture(std::min(width_ * 2, kLargestSize), std::min(height_ * 2, kLargestSize), &error);
  StartAfresh();
  return grew;
}

void Atlas::StartAfresh() {
  // Only the pictures are ever sampled, each within its own place: the rest needs no clearing.
  ++generation_;
  shelf_x_ = 0;
  shelf_y_ = 0;
  shelf_height_ = 0;
  constexpr Uint32 kWhite = 0xffffffffu;
  SDL_Rect place;
  // The shelves are empty here, so the pixel lands at 0, 0; the half added below aims at its
  // middle, 0.5 / 256 across at first.
  Put(1, 1, &kWhite, 4, &place);
  white_u_ = (static_cast<float>(place.x) + 0.5f) / static_cast<float>(width_);
  white_v_ = (static_cast<float>(place.y) + 0.5f) / static_cast<float>(height_);
}
