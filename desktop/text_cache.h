#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "desktop/atlas.h"

// Lines of text rendered once, in white, and kept while they are drawn. They are packed into
// the atlas; a line too large for it gets a texture of its own. The font is opened once and set
// to the whole point size that makes a line as tall as asked (one face for every size: each
// face opened costs its tables in memory).
class TextCache {
 public:
  struct Line {
    SDL_Texture* texture = nullptr;  // the atlas, or the line's own texture
    SDL_Rect source{};               // where the line's picture lies in the texture
    // The picture's place in the line's box of `width` by `height` pixels: a line in the atlas
    // keeps only the part with ink, so that the rasteriser blends no blank pixels.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
  };

  TextCache(SDL_Renderer* renderer, Atlas* atlas, std::string font_file);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // False, with the reason in `error`, when the font cannot be opened.
  bool Load(std::string* error);

  // The line at a line height in pixels; a null texture when it cannot be made. When the atlas
  // is full it grows or starts afresh: `before_reset` runs first, so that what was batched with
  // the old atlas is drawn before it changes.
  template <class BeforeReset>
  Line Get(const std::string& text, float line_height, BeforeReset before_reset);
  // Forgets the lines that have not been drawn for a while.
  void EndFrame();

 private:
  struct Entry {
    Line line;
    bool own_texture = false;
    std::uint64_t generation = 0;  // of the atlas, for a line in it
    std::uint64_t last_used = 0;
  };
  // The font at `points`; null when it cannot be opened or set to that size.
  TTF_Font* FontForPoints(int points);
  std::string Key(const std::string& text, int points) const;
  int PointsFor(float line_height) const;
  // Renders the line; false when the atlas is full (nothing changed then).
  bool Render(const std::string& text, int points, Entry* entry);
  bool Gone(const Entry& entry) const {
    return !entry.own_texture && entry.generation != atlas_->generation();
  }
  void Forget(const Entry& entry);

  SDL_Renderer* renderer_;
  std::string font_file_;
  float height_per_point_ = 1.0f;
  TTF_Font* font_ = nullptr;
  int font_points_ = 0;
  std::unordered_map<std::string, Entry> lines_;
  std::uint64_t frame_ = 0;
  Atlas* atlas_;
};

template <class BeforeReset>
TextCache::Line TextCache::Get(const std::string& text, float line_height,
                               BeforeReset before_reset) {
  const int points = PointsFor(line_height);
  std::string key = Key(text, points);
  auto found = lines_.find(key);
  if (found == lines_.end() || Gone(found->second)) {
    Entry entry;
    if (!Render(text, points, &entry)) {
      before_reset();
      atlas_->RenderAfresh([&] { return Render(text, points, &entry); });
    }
    found = lines_.insert_or_assign(std::move(key), entry).first;
  }
  found->second.last_used = frame_;
  return found->second.line;
}
