#pragma once

#include <vector>

#include "screens/layout.h"

// Back and Boosters in the safe area's bottom corners, the last row in reading order.
inline constexpr layout::Place kChooserBack{
    {-7.2f, -4.18f}, {2.6f, layout::kFingerHigh}, Anchor::kBottomLeft};
inline constexpr layout::Place kChooserBoosters{
    {7.2f, -4.18f}, {2.6f, layout::kFingerHigh}, Anchor::kBottomRight};

// A card as wide as sideways, where three columns share the screen's width, and the room of
// its name and its line beside its pictogram there.
inline constexpr float kCardWidth = 5.6f;
inline constexpr float kCardTextWidth = 4.5f;

// What the chooser lays out: its title, a column of cards a skill under the skill's heading,
// the skills' tabs, and the corner buttons that the cards keep above.
struct ChooserParts {
  Object* title = nullptr;
  std::vector<Object*> headings;                 // a skill each, in the skills' order
  std::vector<std::vector<layout::Item>> cards;  // each skill's, top to bottom
  std::vector<Object*> tabs;
  Object* back = nullptr;
  Object* boosters = nullptr;
};

// Sideways: the title, then the three columns side by side, each under its heading, above Back
// and Boosters; where they are too high for that, the title goes down between Back and
// Boosters. Upright: the title, the tabs under it and the columns one over another below them
// (only the chosen one is shown, SkillTabChoice), above Back and Boosters. Whatever is hidden
// in a shape (the tabs sideways, the headings upright) keeps a place of its own there.
std::vector<layout::Area> ArrangeChooser(const ChooserParts& parts, const layout::Screen& screen);
