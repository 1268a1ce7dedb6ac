#pragma once

#include <cstddef>

#include "screens/layout.h"

// The chooser is full: its title and headings a little smaller than elsewhere, then three
// columns of cards, one a skill, then Back and Boosters below them, in the safe area's bottom
// corners.
inline constexpr layout::Place kChooserBack{
    {-7.2f, -4.18f}, {2.6f, layout::kFingerHigh}, Anchor::kBottomLeft};
inline constexpr layout::Place kChooserBoosters{
    {7.2f, -4.18f}, {2.6f, layout::kFingerHigh}, Anchor::kBottomRight};
// How far a phone held sideways may raise the bottom corners with a bar below (21 CSS pixels,
// 0.54 units): the cards stop above Back and Boosters even then.
inline constexpr float kBottomBarReserve = 0.54f;

// A column's cards: the first one's middle, the step down to the next one's, their size.
struct CardColumn {
  float first_y;
  float step;
  Point2 card_size;
};

// The column of so many cards: each a finger high, a little apart, as long as they all stand
// above Back and Boosters (six do); more cards stand closer and are as much lower, the first
// one's top where it always is.
CardColumn CardColumnOf(std::size_t cards);
