#pragma once

#include <SDL_ttf.h>

#include <string>

// Widths of lines of text in the game's font, DejaVu Sans, as the window draws it: a line as
// tall as the label's height. A width is the wider of two measures: at a large size, the
// font's own proportions, which a large window approaches; and at a phone's size, 39 pixels a
// world unit (844 x 390 CSS pixels, landscape), where hinting rounds each glyph to whole
// pixels.
class FontMeasure {
 public:
  static constexpr float kPhonePixelsPerUnit = 39.0f;

  FontMeasure();
  ~FontMeasure();
  FontMeasure(const FontMeasure&) = delete;
  FontMeasure& operator=(const FontMeasure&) = delete;

  bool ok() const { return large_ != nullptr; }
  // The width, in world units, of a line `height` world units tall.
  float Width(const std::string& line, float height);
  // Where a line's ink lies (its glyphs' highest and lowest points), in shares of the line's
  // height from its top: the box a text can be read in.
  struct Ink {
    float top = 0.0f;
    float bottom = 1.0f;
  };
  Ink InkOf(const std::string& line) const;
  // How many of the font's ems a line is tall (its ascent and descent): a label's line of
  // `h` pixels sets its text in a font of h / LinePerEm() pixels.
  float LinePerEm() const { return line_per_em_; }

 private:
  std::string file_;
  TTF_Font* large_ = nullptr;
  TTF_Font* phone_ = nullptr;
  int phone_points_ = 0;
  float line_per_em_ = 1.0f;
};
