#include "desktop/atlas.h"

#include <algorithm>

namespace {

constexpr int kGap = 1;  // pixels between pictures, so that none bleeds into another

}  // namespace

Atlas::~Atlas() {
  if (texture_) SDL_DestroyTexture(texture_);
}

bool Atlas::Create(std::string* error) {
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSize,
                               kSize);
  if (!texture_) {
    *error = std::string("cannot make the atlas: ") + SDL_GetError();
    return false;
  }
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);  // pictures are drawn at their size
  Reset();
  return true;
}

bool Atlas::Put(int width, int height, const void* pixels, int pitch, SDL_Rect* place) {
  if (width > kSize) return false;
  if (shelf_x_ + width > kSize) {  // the next row
    shelf_y_ += shelf_height_ + kGap;
    shelf_x_ = 0;
    shelf_height_ = 0;
  }
  if (shelf_y_ + height > kSize) return false;
  *place = {shelf_x_, shelf_y_, width, height};
  shelf_x_ += width + kGap;
  shelf_height_ = std::max(shelf_height_, height);
  SDL_UpdateTexture(texture_, place, pixels, pitch);
  return true;
}

void Atlas::Reset() {
  // Only the pictures are ever sampled, each within its own place: the rest needs no clearing.
  ++generation_;
  shelf_x_ = 0;
  shelf_y_ = 0;
  shelf_height_ = 0;
}
