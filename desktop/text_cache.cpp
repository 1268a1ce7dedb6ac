#include "desktop/text_cache.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMeasurePoints = 100;
constexpr std::uint64_t kKeepFrames = 120;
constexpr int kMaxPoints = 400;

// The smallest box around the pixels of an ARGB surface that are not wholly clear; empty when
// none is.
SDL_Rect InkOf(const SDL_Surface* surface) {
  int left = surface->w;
  int right = -1;
  int top = surface->h;
  int bottom = -1;
  for (int y = 0; y < surface->h; ++y) {
    // The pitch is in bytes and may exceed four times the width, so each row is found from it.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                      y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      // In ARGB8888 the alpha is the top byte of the 32-bit value, whatever the byte order.
      if ((row[x] >> 24) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < 0) return {0, 0, 0, 0};
  // Both edges are inclusive, hence the added one: ink in columns 3 to 7 is 5 wide.
  return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, Atlas* atlas, std::string font_file)
    : renderer_(renderer), font_file_(std::move(font_file)), atlas_(atlas) {}

TextCache::~TextCache() {
  for (auto& [key, entry] : lines_) Forget(entry);
  if (font_) TTF_CloseFont(font_);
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
  return true;
}

TTF_Font* TextCache::FontForPoints(int points) {
  if (!font_) {
    font_ = TTF_OpenFont(font_file_.c_str(), points);
    if (font_) font_points_ = points;
    return font_;
  }
  if (points != font_points_) {
    if (TTF_SetFontSize(font_, points) != 0) {
      font_points_ = 0;  // in whatever size SDL_ttf left it: set again next time
      return nullptr;
    }
    font_points_ = points;
  }
  return font_;
}

int TextCache::PointsFor(float line_height) const {
  // With a height of 1.2 per point, a line height of 24 gives 20 points. The lower bound keeps
  // tiny text from asking for size 0.
  return std::clamp(static_cast<int>(std::lround(line_height / height_per_point_)), 1, kMaxPoints);
}

std::string TextCache::Key(const std::string& text, int points) const {
  // The newline ends the digits, so size 1 with "23" and size 12 with "3" get different keys.
  std::string key = std::to_string(points);
  key += '\n';
  key += text;
  return key;
}

bool TextCache::Render(const std::string& text, int points, Entry* entry) {
  TTF_Font* font = FontForPoints(points);
  if (!font) return true;  // nothing to draw, and nothing the atlas can help with
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255});
  if (!surface) return true;
  // SDL_ttf renders blended lines in the atlas's format already: a copy is made only where it
  // does not (a large line's copy would be a second picture of it in memory).
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!converted) return true;
    surface = converted;
  }
  bool placed = true;
  SDL_Rect place;
  if (surface->w > Atlas::largest_size() / 2 || surface->h > Atlas::largest_size() / 4) {
    // Too large to share the atlas: a texture of its own.
    SDL_Texture* own = SDL_CreateTextureFromSurface(renderer_, surface);
    if (own) {
      SDL_SetTextureBlendMode(own, SDL_BLENDMODE_BLEND);
      entry->line = {own, {0, 0, surface->w, surface->h}, 0, 0, surface->w, surface->h};
      entry->own_texture = true;
    }
  } else {
    const SDL_Rect ink = InkOf(surface);
    const auto* first =
        static_cast<const Uint8*>(surface->pixels) + ink.y * surface->pitch + ink.x * 4;
    if (ink.w == 0) {
      entry->line = {};  // nothing to draw
      entry->generation = atlas_->generation();
    } else if (atlas_->Put(ink.w, ink.h, first, surface->pitch, &place)) {
      entry->line = {atlas_->texture(), place, ink.x, ink.y, surface->w, surface->h};
      entry->generation = atlas_->generation();
    } else {
      placed = false;
    }
  }
  SDL_FreeSurface(surface);
  return placed;
}

void TextCache::Forget(const Entry& entry) {
  if (entry.own_texture && entry.line.texture) SDL_DestroyTexture(entry.line.texture);
}

void TextCache::EndFrame() {
  ++frame_;
  // Sweeps every 30th frame. A large line last used in frame 10 survives the sweep at 120, being
  // 110 frames old, and is freed at 150.
  if (frame_ % 30 != 0) return;
  // Lines in the atlas keep their place until it starts afresh; lines with their own
  // textures are freed when they have not been drawn for a while.
  std::erase_if(lines_, [this](auto& line) {
    if (Gone(line.second)) return true;
    if (!line.second.own_texture || frame_ - line.second.last_used <= kKeepFrames) return false;
    Forget(line.second);
    return true;
  });
}
