#include "engine/text_width.h"

#include <algorithm>

#include "engine/font_widths.h"

namespace {

// The next character of a UTF-8 text from `at`, which moves past it; a byte that starts no
// character, or a character cut short, is taken as one character that no block holds.
char32_t NextCharacter(std::string_view text, std::size_t* at) {
  constexpr char32_t kNone = 0x10FFFF;
  const auto byte = static_cast<unsigned char>(text[(*at)++]);
  if (byte < 0x80) return byte;
  const int more = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : -1;
  if (more < 0) return kNone;
  char32_t point = byte & (0x3Fu >> more);
  for (int k = 0; k < more; ++k) {
    if (*at >= text.size()) return kNone;
    const auto next = static_cast<unsigned char>(text[*at]);
    if ((next & 0xC0) != 0x80) return kNone;
    point = (point << 6) | (next & 0x3Fu);
    ++*at;
  }
  return point;
}

const FontWidths::Glyph& GlyphOf(const FontWidths& font, char32_t c) {
  for (const FontWidths::Block& block : font.blocks) {
    if (c >= block.first && c - block.first < block.glyphs.size()) {
      return block.glyphs[c - block.first];
    }
  }
  return font.fallback;
}

}  // namespace

float TextWidth(std::string_view line) {
  const FontWidths& font = GameFontWidths();
  int pen = 0;
  int left = 0;
  int right = 0;
  for (std::size_t at = 0; at < line.size();) {
    const FontWidths::Glyph& glyph = GlyphOf(font, NextCharacter(line, &at));
    left = std::min(left, pen + glyph.ink_left);
    right = std::max(right, pen + glyph.ink_right);
    pen += glyph.advance;
  }
  return static_cast<float>(std::max(right, pen) - left) / static_cast<float>(font.line);
}
