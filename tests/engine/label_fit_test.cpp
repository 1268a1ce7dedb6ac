// How wide a text is in the game's font, and the height a label is drawn at in its room.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/text_width.h"

namespace {

// DejaVu Sans: a line is 2384 of the font's units high, an em 2048.
constexpr float kLine = 2384.0f;
// The share of its room that a line drawn smaller takes.
constexpr float kShare = 0.875f;

TEST(TextWidth, AddsTheFontsAdvancesOfEachCharacterAndTheInkBeyondThem) {
  const struct {
    const char* text;
    float units;
  } kCases[] = {
      {"", 0.0f},
      {"i", 569.0f},
      {"W", 2025.0f},
      {"Wi", 2025.0f + 569.0f},
      {"ж", 1845.0f},       // Cyrillic
      {"é", 1260.0f},       // Latin-1, as wide as its letter
      {"ő", 1253.0f},       // Latin Extended-A
      {"\u00A0", 651.0f},   // a no-break space, as wide as a blank
      {"\u2014", 2048.0f},  // an em dash
      {"\u2192", 1716.0f},  // an arrow
      {"\u2212", 1716.0f},  // a minus
      {"\u4E2D", 2048.0f},  // a character of no block: an em
      {"\xFF", 2048.0f},    // a byte that starts no character
      {"\xD0", 2048.0f},    // a character cut short
      {"\xD0i", 2048.0f + 569.0f},
      // A "J" reaches back before its start, an "f" past its advance; inside a line neither
      // counts.
      {"J", 106.0f + 604.0f},
      {"f", 760.0f},
      {"iJ", 569.0f + 604.0f},
      {"fi", 721.0f + 569.0f},
  };
  for (const auto& c : kCases) {
    EXPECT_FLOAT_EQ(TextWidth(c.text), c.units / kLine) << c.text;
  }
}

Label Sized(std::string text, float height, float room) {
  Label label{std::move(text), height};
  label.room = room;
  return label;
}

float Widest(const Label& label) {
  float widest = 0.0f;
  for (const std::string_view line : LabelLines(label)) widest = std::max(widest, TextWidth(line));
  return widest;
}

TEST(DrawnHeight, ALabelThatFitsItsRoomKeepsItsHeight) {
  const float width = TextWidth("Choose your training") * 0.5f;
  EXPECT_EQ(DrawnHeight(Sized("Choose your training", 0.5f, width)), 0.5f);
  EXPECT_EQ(DrawnHeight(Sized("Choose your training", 0.5f, width * 2.0f)), 0.5f);
  EXPECT_EQ(DrawnHeight(Sized("", 0.5f, 0.01f)), 0.5f);
}

TEST(DrawnHeight, ATextTooWideIsDrawnJustSmallEnoughToFit) {
  const Label label = Sized("Choose your training", 0.5f, 2.0f);
  ASSERT_GT(Widest(label) * label.height, label.room);
  const float height = DrawnHeight(label);
  EXPECT_LT(height, 0.5f);
  // Seven eighths of its room: the rest is kept for the pixels of a small window.
  EXPECT_NEAR(Widest(label) * height, kShare * label.room, 1e-5f);
  // Wider rooms give it more, never more than its own height.
  EXPECT_LT(height, DrawnHeight(Sized("Choose your training", 0.5f, 3.0f)));
}

TEST(DrawnHeight, SeveralLinesFitByTheirWidest) {
  const Label lines = Sized("Level\nExperience 300 of 330\nok", 0.4f, 2.0f);
  const float widest = TextWidth("Experience 300 of 330");
  EXPECT_NEAR(DrawnHeight(lines), kShare * 2.0f / widest, 1e-5f);
  // A stacked label's lines are its words: a room for its widest word holds it.
  Label stacked = Sized("Average:     0.2833", 0.4f, TextWidth("Average:") * 0.4f);
  EXPECT_LT(DrawnHeight(stacked), 0.4f);
  stacked.stacked = true;
  EXPECT_EQ(DrawnHeight(stacked), 0.4f);
  stacked.room *= 0.5f;
  EXPECT_NEAR(DrawnHeight(stacked), kShare * 0.2f, 1e-5f);
}

// A label that may wrap breaks a line too wide for its room at blanks, each line taking no
// more than seven eighths of the room at its own height, before it is ever drawn smaller;
// only a word too wide on its own shrinks it. What it says stays as it was.
TEST(DrawnHeight, AWrappingLabelBreaksItsLinesBeforeItShrinks) {
  const std::string text = "Click on the ball when it changes color";
  const float height = 0.42f;
  Label label = Sized(text, height, TextWidth("Click on the ball when") * height / kShare);
  label.wrap = true;
  const std::vector<std::string_view> lines = LabelLines(label);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Click on the ball when");
  EXPECT_EQ(lines[1], "it changes color");
  EXPECT_EQ(DrawnHeight(label), height);
  EXPECT_EQ(label.text, text);
  // Its own line breaks stay, each line wrapped on its own; runs of blanks break once.
  label.text = "Level 3\nClick on the ball when   it changes color";
  const std::vector<std::string_view> broken = LabelLines(label);
  ASSERT_EQ(broken.size(), 3u);
  EXPECT_EQ(broken[0], "Level 3");
  EXPECT_EQ(broken[1], "Click on the ball when");
  EXPECT_EQ(broken[2], "it changes color");
  // A word wider than the room stands on a line of its own, drawn smaller.
  label.text = "Supercalifragilistic ball";
  label.room = TextWidth("ball") * height * 2.0f;
  const std::vector<std::string_view> words = LabelLines(label);
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0], "Supercalifragilistic");
  EXPECT_NEAR(DrawnHeight(label), kShare * label.room / TextWidth("Supercalifragilistic"), 1e-5f);
  // Without a room, or unwrapped, one line.
  label.wrap = false;
  EXPECT_EQ(LabelLines(label).size(), 1u);
  label.wrap = true;
  label.room = 0.0f;
  EXPECT_EQ(LabelLines(label).size(), 1u);
}

TEST(DrawnHeight, AnUnboundedLabelNeverShrinks) {
  const std::string text(500, 'W');
  EXPECT_EQ(DrawnHeight(Sized(text, 0.75f, 0.0f)), 0.75f);
  EXPECT_EQ(DrawnHeight(Label{text, 0.75f}), 0.75f);
}

}  // namespace
