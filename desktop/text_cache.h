#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

// Lines of text rendered once, in white, and kept while they are drawn. They are packed into
// one atlas texture, which also holds a white patch for the shapes, so that a frame's shapes and
// texts go to the renderer together as one batch of triangles; a line too large for the atlas
// gets a texture of its own. Fonts are opened at whole point sizes chosen so that a line is as
// tall as asked.
class TextCache {
 public:
  struct Line {
    SDL_Texture* texture = nullptr;  // the atlas, or the line's own texture
    SDL_Rect source{};               // where the line lies in the texture
  };

  TextCache(SDL_Renderer* renderer, std::string font_file);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // False, with the reason in `error`, when the font or the atlas cannot be made.
  bool Load(std::string* error);
  SDL_Texture* atlas() const { return atlas_; }
  // A point of the atlas that is white: shapes take their colour from there.
  SDL_FPoint white() const { return white_; }
  int atlas_size() const { return kAtlasSize; }

  // The line at a line height in pixels; a null texture when it cannot be made. When the atlas
  // is full it starts afresh: `before_reset` runs first, so that what was batched with the old
  // atlas is drawn before it changes.
  template <class BeforeReset>
  Line Get(const std::string& text, float line_height, BeforeReset before_reset);
  // Forgets the lines that have not been drawn for a while.
  void EndFrame();

 private:
  static constexpr int kAtlasSize = 1024;
  static constexpr int kWhite = 4;  // side of the white patch in the atlas's corner
  struct Entry {
    Line line;
    bool own_texture = false;
    std::uint64_t last_used = 0;
  };
  TTF_Font* FontForPoints(int points);
  std::string Key(const std::string& text, int points) const;
  int PointsFor(float line_height) const;
  // Renders the line; false when the atlas is full (nothing changed then).
  bool Render(const std::string& text, int points, Entry* entry);
  bool Place(int width, int height, SDL_Rect* place);
  void ResetAtlas();
  void Forget(const Entry& entry);

  SDL_Renderer* renderer_;
  std::string font_file_;
  float height_per_point_ = 1.0f;
  std::map<int, TTF_Font*> fonts_;
  std::unordered_map<std::string, Entry> lines_;
  std::uint64_t frame_ = 0;
  SDL_Texture* atlas_ = nullptr;
  SDL_FPoint white_{};
  // Shelf packing: lines fill rows from the left; a row is as tall as its first line.
  int shelf_x_ = 0;
  int shelf_y_ = 0;
  int shelf_height_ = 0;
};

template <class BeforeReset>
TextCache::Line TextCache::Get(const std::string& text, float line_height,
                               BeforeReset before_reset) {
  const int points = PointsFor(line_height);
  std::string key = Key(text, points);
  auto found = lines_.find(key);
  if (found == lines_.end()) {
    Entry entry;
    if (!Render(text, points, &entry)) {
      before_reset();
      ResetAtlas();
      Render(text, points, &entry);
    }
    found = lines_.emplace(std::move(key), entry).first;
  }
  found->second.last_used = frame_;
  return found->second.line;
}
