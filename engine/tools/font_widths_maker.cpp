// Writes the game's table of its font's widths (engine/font_widths_table.cpp) from a font file:
// for each block of characters that our texts draw from, each character's advance and its
// ink's extent across, in the font's units, and the font's line (its ascent and descent) in the
// same units. Not part of the build: engine/tools/make_font_widths.sh compiles and runs it when
// the font changes.
//   font_widths_maker FONT_FILE > engine/font_widths_table.cpp

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <cstdio>

namespace {

struct Block {
  char32_t first;
  char32_t last;
  const char* name;
};

// Latin with its accented letters, Cyrillic, and the punctuation, arrows and signs between
// the words and the numbers.
constexpr Block kBlocks[] = {
    {0x0020, 0x007E, "Basic Latin"},
    {0x00A0, 0x00FF, "Latin-1 Supplement"},
    {0x0100, 0x017F, "Latin Extended-A"},
    {0x0400, 0x04FF, "Cyrillic"},
    {0x2000, 0x206F, "General Punctuation"},
    {0x2190, 0x21FF, "Arrows"},
    {0x2200, 0x22FF, "Mathematical Operators"},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: font_widths_maker FONT_FILE\n");
    return 2;
  }
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, argv[1], 0, &face) != 0) {
    std::fprintf(stderr, "font_widths_maker: cannot open the font %s\n", argv[1]);
    return 1;
  }
  // A character the font lacks is drawn from another font or as a box: it counts an em, as
  // wide as our widest letters.
  const long em = face->units_per_EM;
  const long line = face->ascender - face->descender;
  const auto* head = static_cast<const TT_Header*>(FT_Get_Sfnt_Table(face, FT_SFNT_HEAD));
  const double revision = head ? head->Font_Revision / 65536.0 : 0.0;
  std::printf(
      "// Generated from %s %s %.3f by engine/tools/make_font_widths.sh: do not edit.\n\n"
      "#include \"engine/font_widths.h\"\n\n"
      "#include <array>\n\n"
      "namespace {\n\n"
      "using Glyph = FontWidths::Glyph;\n\n",
      face->family_name, face->style_name, revision);
  for (const Block& block : kBlocks) {
    std::printf("// %s, U+%04X to U+%04X: advance, ink from, ink to.\n", block.name,
                static_cast<unsigned>(block.first), static_cast<unsigned>(block.last));
    std::printf("constexpr std::array<Glyph, %u> kBlock%04X{{\n",
                static_cast<unsigned>(block.last - block.first + 1),
                static_cast<unsigned>(block.first));
    for (char32_t c = block.first; c <= block.last; ++c) {
      const FT_UInt glyph = FT_Get_Char_Index(face, c);
      long advance = em;
      long left = 0;
      long right = em;
      if (glyph != 0 && FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) == 0) {
        const FT_Glyph_Metrics& metrics = face->glyph->metrics;
        advance = face->glyph->advance.x;
        left = metrics.width > 0 ? metrics.horiBearingX : 0;
        right = metrics.width > 0 ? metrics.horiBearingX + metrics.width : 0;
      }
      std::printf("{%ld, %ld, %ld},", advance, left, right);
    }
    std::printf("}};\n\n");
  }
  std::printf("constexpr std::array<FontWidths::Block, %zu> kBlocks{{\n",
              sizeof kBlocks / sizeof kBlocks[0]);
  for (const Block& block : kBlocks) {
    std::printf("{0x%04X, kBlock%04X},\n", static_cast<unsigned>(block.first),
                static_cast<unsigned>(block.first));
  }
  std::printf(
      "}};\n\n"
      "}  // namespace\n\n"
      "const FontWidths& GameFontWidths() {\n"
      "  static constexpr FontWidths kWidths{%ld, {%ld, 0, %ld}, kBlocks};\n"
      "  return kWidths;\n"
      "}\n",
      line, em, em);
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return 0;
}
