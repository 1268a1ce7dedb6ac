#include "desktop/text_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kMeasurePoints = 100;
constexpr std::uint64_t kKeepFrames = 120;
constexpr int kMaxPoints = 400;
constexpr int kGap = 1;  // pixels between lines, so that none bleeds into another

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string font_file)
    : renderer_(renderer), font_file_(std::move(font_file)) {}

TextCache::~TextCache() {
  for (auto& [key, entry] : lines_) Forget(entry);
  if (atlas_) SDL_DestroyTexture(atlas_);
  for (auto& [points, font] : fonts_) TTF_CloseFont(font);
  if (TTF_WasInit()) TTF_Quit();
}

bool TextCache::Load(std::string* error) {
  if (TTF_Init() != 0) {
    *error = std::string("cannot start the font renderer: ") + TTF_GetError();
    return false;
  }
  TTF_Font* font = FontForPoints(kMeasurePoints);
  if (!font) {
    *error = "cannot open the font " + font_file_ + ": " + TTF_GetError();
    return false;
  }
  height_per_point_ = static_cast<float>(TTF_FontHeight(font)) / kMeasurePoints;
  atlas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                             kAtlasSize, kAtlasSize);
  if (!atlas_) {
    *error = std::string("cannot make the text atlas: ") + SDL_GetError();
    return false;
  }
  SDL_SetTextureBlendMode(atlas_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(atlas_, SDL_ScaleModeNearest);  // lines are drawn at their own size
  white_ = {kWhite * 0.5f / kAtlasSize, kWhite * 0.5f / kAtlasSize};
  ResetAtlas();
  return true;
}

void TextCache::ResetAtlas() {
  std::erase_if(lines_, [](const auto& line) { return !line.second.own_texture; });
  // Only the white patch and the lines are ever sampled, each within its own place: the rest
  // needs no clearing.
  const std::vector<Uint32> white(kWhite * kWhite, 0xffffffffu);
  const SDL_Rect patch{0, 0, kWhite, kWhite};
  SDL_UpdateTexture(atlas_, &patch, white.data(), kWhite * 4);
  shelf_x_ = kWhite + kGap;
  shelf_y_ = 0;
  shelf_height_ = kWhite;
}

TTF_Font* TextCache::FontForPoints(int points) {
  if (auto found = fonts_.find(points); found != fonts_.end()) return found->second;
  TTF_Font* font = TTF_OpenFont(font_file_.c_str(), points);
  if (font) fonts_[points] = font;
  return font;
}

int TextCache::PointsFor(float line_height) const {
  return std::clamp(static_cast<int>(std::lround(line_height / height_per_point_)), 1, kMaxPoints);
}

std::string TextCache::Key(const std::string& text, int points) const {
  std::string key = std::to_string(points);
  key += '\n';
  key += text;
  return key;
}

bool TextCache::Place(int width, int height, SDL_Rect* place) {
  if (shelf_x_ + width > kAtlasSize) {  // the next row
    shelf_y_ += shelf_height_ + kGap;
    shelf_x_ = 0;
    shelf_height_ = 0;
  }
  if (shelf_y_ + height > kAtlasSize) return false;
  *place = {shelf_x_, shelf_y_, width, height};
  shelf_x_ += width + kGap;
  shelf_height_ = std::max(shelf_height_, height);
  return true;
}

bool TextCache::Render(const std::string& text, int points, Entry* entry) {
  TTF_Font* font = FontForPoints(points);
  if (!font) return true;  // nothing to draw, and nothing the atlas can help with
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255});
  if (!rendered) return true;
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!surface) return true;
  bool placed = true;
  SDL_Rect place;
  if (surface->w > kAtlasSize / 2 || surface->h > kAtlasSize / 4) {
    // Too large to share the atlas: a texture of its own.
    SDL_Texture* own = SDL_CreateTextureFromSurface(renderer_, surface);
    if (own) {
      SDL_SetTextureBlendMode(own, SDL_BLENDMODE_BLEND);
      entry->line = {own, {0, 0, surface->w, surface->h}};
      entry->own_texture = true;
    }
  } else if (Place(surface->w, surface->h, &place)) {
    SDL_UpdateTexture(atlas_, &place, surface->pixels, surface->pitch);
    entry->line = {atlas_, place};
  } else {
    placed = false;
  }
  SDL_FreeSurface(surface);
  return placed;
}

void TextCache::Forget(const Entry& entry) {
  if (entry.own_texture && entry.line.texture) SDL_DestroyTexture(entry.line.texture);
}

void TextCache::EndFrame() {
  ++frame_;
  if (frame_ % 30 != 0) return;
  // Lines in the atlas keep their place until it is full; only their own textures are freed.
  std::erase_if(lines_, [this](auto& line) {
    if (!line.second.own_texture || frame_ - line.second.last_used <= kKeepFrames) return false;
    Forget(line.second);
    return true;
  });
}
