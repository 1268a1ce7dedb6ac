#pragma once

#include <string_view>

// How wide a line of UTF-8 text is drawn in the game's font, in shares of the line's height:
// from where its ink or its first advance starts to where its ink or its last advance ends,
// as the font's table gives them (engine/font_widths.h), without the font's kerning (which
// draws a line a hair narrower) or the pixels that a small font's glyphs are rounded to. A
// character the table does not hold counts as an em, and a byte that starts no character as
// one character of its own.
float TextWidth(std::string_view line);
