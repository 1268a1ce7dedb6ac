#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

// Lines of text rendered once into white textures and kept while they are drawn, so that a
// frame only copies them, tinted to the run's colour. Fonts are opened at whole point sizes
// chosen so that a line is as tall as asked.
class TextCache {
 public:
  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };

  TextCache(SDL_Renderer* renderer, std::string font_file);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // False, with the reason in `error`, when the font cannot be opened.
  bool Load(std::string* error);
  // The line at a line height in pixels; a texture of nullptr when it cannot be made.
  Texture Get(const std::string& text, float line_height);
  // Forgets the lines that have not been drawn for a while.
  void EndFrame();

 private:
  struct Entry {
    Texture texture;
    std::uint64_t last_used = 0;
  };
  TTF_Font* FontForPoints(int points);

  SDL_Renderer* renderer_;
  std::string font_file_;
  float height_per_point_ = 1.0f;
  std::map<int, TTF_Font*> fonts_;
  std::unordered_map<std::string, Entry> lines_;
  std::uint64_t frame_ = 0;
};
