// The game's own table of its font's widths (engine/text_width.h) against the font itself, as
// SDL_ttf sets it (tests/desktop/font_measure.h): every text that the screens show as they
// open, in both languages, and lines of the characters the texts draw on, agree to within the
// font's kerning, which the table leaves out, and the pixels the font is set in.

#include "engine/text_width.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "progress/saved_keys.h"
#include "sim/session.h"
#include "tests/desktop/font_measure.h"
#include "tests/support/object_tree.h"

namespace {

// A line so tall that SDL_ttf's whole pixels are lost in it: the font's own proportions.
constexpr float kTall = 10.0f;
// Kerning draws a pair of letters ("Te", "AV") a little closer together, and SDL_ttf sets each
// glyph on a whole pixel, even at this size: the two agree to half a per cent of a line's
// width, and a pixel of a short one.
constexpr float kShare = 0.005f;
constexpr float kPixel = 0.005f;

std::vector<std::string> ScreenLines() {
  std::vector<std::string> lines;
  std::ostringstream messages;
  Session session({}, messages);
  Engine& engine = session.game().engine();
  for (const char* language : {"ru", "en"}) {
    engine.store().SetString(keys::kLang, language);
    for (const std::string& screen : engine.screens().Names()) {
      engine.LoadNow(screen);
      engine.Step(1.0f / 60.0f);
      std::vector<const Object*> objects;
      CollectObjects(engine.root(), &objects);
      for (const Object* object : objects) {
        if (!object->label()) continue;
        for (const std::string_view line : LabelLines(*object->label())) {
          if (!line.empty()) lines.emplace_back(line);
        }
      }
    }
  }
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  return lines;
}

TEST(TextWidth, TheTableAgreesWithTheFont) {
  FontMeasure font;
  ASSERT_TRUE(font.ok()) << "DejaVu Sans cannot be opened";
  std::vector<std::string> lines = ScreenLines();
  EXPECT_GT(lines.size(), 150u);
  lines.insert(lines.end(), {
                                "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß",
                                "àáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ",
                                "ĀāĂăĄąĆćČčĎďĒēĘęĚěĞğĪīİıŁłŃńŇňŌōŐőŒœŘřŚśŠšŤťŪūŮůŰűŸŹźŻżŽž",
                                "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ",
                                "абвгдеёжзийклмнопрстуфхцчшщъыьэюя",
                                "«Ёлки» — 12\u00A0с … ↑ ↓ → ± · − ≈ ‘’ “” – №",
                                "0123456789 +-*/=%&#@!?.,:;()[]{}<>|~^_$\"'`\\",
                            });
  for (const std::string& line : lines) {
    const float table = TextWidth(line);
    const float real = font.Width(line, kTall) / kTall;
    EXPECT_NEAR(table, real, kShare * real + kPixel) << "\"" << line << "\"";
  }
}

}  // namespace
