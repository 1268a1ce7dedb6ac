#include "desktop/text_cache.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMeasurePoints = 100;
constexpr std::uint64_t kKeepFrames = 120;
constexpr int kMaxPoints = 400;

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string font_file)
    : renderer_(renderer), font_file_(std::move(font_file)) {}

TextCache::~TextCache() {
  for (auto& [key, entry] : lines_) SDL_DestroyTexture(entry.texture.texture);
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
  return true;
}

TTF_Font* TextCache::FontForPoints(int points) {
  if (auto found = fonts_.find(points); found != fonts_.end()) return found->second;
  TTF_Font* font = TTF_OpenFont(font_file_.c_str(), points);
  if (font) fonts_[points] = font;
  return font;
}

TextCache::Texture TextCache::Get(const std::string& text, float line_height) {
  const int points =
      std::clamp(static_cast<int>(std::lround(line_height / height_per_point_)), 1, kMaxPoints);
  std::string key = std::to_string(points);
  key += '\n';
  key += text;
  auto found = lines_.find(key);
  if (found == lines_.end()) {
    Entry entry;
    if (TTF_Font* font = FontForPoints(points)) {
      if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255})) {
        entry.texture = {SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
        SDL_FreeSurface(surface);
        if (entry.texture.texture) {
          SDL_SetTextureBlendMode(entry.texture.texture, SDL_BLENDMODE_BLEND);
        }
      }
    }
    found = lines_.emplace(std::move(key), entry).first;
  }
  found->second.last_used = frame_;
  return found->second.texture;
}

void TextCache::EndFrame() {
  ++frame_;
  if (frame_ % 30 != 0) return;
  std::erase_if(lines_, [this](auto& line) {
    if (frame_ - line.second.last_used <= kKeepFrames) return false;
    SDL_DestroyTexture(line.second.texture.texture);
    return true;
  });
}
