#pragma once

#include <cstdint>
#include <span>

// The widths of the game's font, DejaVu Sans, for the blocks of characters that our texts draw
// from, in the font's own units: each character's advance, and where its ink starts and ends
// from the point it is drawn at (a "J" reaches back before it, an "f" past its advance).
// Generated from the installed font by engine/tools/make_font_widths.sh into
// engine/font_widths_table.cpp.
struct FontWidths {
  struct Glyph {
    std::uint16_t advance;
    std::int16_t ink_left;
    std::int16_t ink_right;
  };
  struct Block {
    char32_t first;
    std::span<const Glyph> glyphs;  // of `first` and the characters after it
  };
  int line;        // a line's height: the font's ascent and descent
  Glyph fallback;  // a character outside the blocks
  std::span<const Block> blocks;
};

const FontWidths& GameFontWidths();
