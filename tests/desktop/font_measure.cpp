/*
 * Measures lines of text with SDL_ttf, as widths and ink positions that scale with the line's
 * height. The constructor opens the font file once at a large size; Width also keeps a phone-sized
 * copy, reopened when its size changes. InkOf and Width use the large font unchecked, so ok() has
 * to be true before either is called.
 */
#include "tests/desktop/font_measure.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "desktop/font_finder.h"

namespace {

constexpr int kLargePoints = 200;

// The code points of a UTF-8 text; a byte that starts no character is skipped.
std::vector<Uint32> CodePoints(const std::string& text) {
  std::vector<Uint32> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const int more = byte < 0x80 ? 0 : byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : -1;
    if (more < 0 || i + static_cast<std::size_t>(more) >= text.size()) {
      ++i;
      continue;
    }
    // The shifted mask strips the length bits of the first byte: for C3 A9, more is 1, C3 & 1F is
    // 3, and 3 << 6 | 29 gives E9.
    Uint32 point = more == 0 ? byte : byte & (0x3Fu >> more);
    for (int k = 1; k <= more; ++k) {
      point = (point << 6) |
              (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3Fu);
    }
    points.push_back(point);
    i += static_cast<std::size_t>(more) + 1;
  }
  return points;
}

}  // namespace

FontMeasure::FontMeasure() {
  std::string error;
  file_ = FindLabelFont(&error);
  if (file_.empty() || TTF_Init() != 0) return;
  large_ = TTF_OpenFont(file_.c_str(), kLargePoints);
  // SDL_ttf's point is a pixel of the em at its 72 dots an inch.
  if (large_) line_per_em_ = static_cast<float>(TTF_FontHeight(large_)) / kLargePoints;
}

FontMeasure::~FontMeasure() {
  for (TTF_Font* font : {large_, phone_}) {
    if (font) TTF_CloseFont(font);
  }
  if (TTF_WasInit()) TTF_Quit();
}

FontMeasure::Ink FontMeasure::InkOf(const std::string& line) const {
  const float height = static_cast<float>(TTF_FontHeight(large_));
  const float ascent = static_cast<float>(TTF_FontAscent(large_));
  int highest = 0;
  int lowest = 0;
  bool any = false;
  for (const Uint32 point : CodePoints(line)) {
    int min_x = 0;
    int max_x = 0;
    int min_y = 0;
    int max_y = 0;
    int advance = 0;
    if (TTF_GlyphMetrics32(large_, point, &min_x, &max_x, &min_y, &max_y, &advance) != 0) continue;
    if (max_y <= min_y) continue;  // a blank
    // The first inked glyph sets both bounds, so the starting zeros, which are the baseline, can't
    // stretch the ink of a raised mark such as a dash.
    highest = any ? std::max(highest, max_y) : max_y;
    lowest = any ? std::min(lowest, min_y) : min_y;
    any = true;
  }
  if (!any) return {};
  return {(ascent - static_cast<float>(highest)) / height,
          (ascent - static_cast<float>(lowest)) / height};
}

float FontMeasure::Width(const std::string& line, float height) {
  int width = 0;
  int ignored = 0;
  TTF_SizeUTF8(large_, line.c_str(), &width, &ignored);
  const float large = static_cast<float>(width) / static_cast<float>(TTF_FontHeight(large_));
  // A font whose line is as tall as the label at the phone's pixels, as the window opens it.
  const int points =
      std::max(1, static_cast<int>(std::lround(height * kPhonePixelsPerUnit / line_per_em_)));
  // At height 0.5 and line_per_em_ 1.2, points is 19.5 / 1.2 = 16.25, rounded to 16. phone_points_
  // starts at 0 and points is at least 1, so the first call opens the font.
  if (points != phone_points_) {
    if (phone_) TTF_CloseFont(phone_);
    phone_ = TTF_OpenFont(file_.c_str(), points);
    phone_points_ = points;
  }
  TTF_SizeUTF8(phone_, line.c_str(), &width, &ignored);
  return std::max(large * height, static_cast<float>(width) / kPhonePixelsPerUnit);
}
