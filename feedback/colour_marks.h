#pragma once

#include <optional>

#include "engine/colour.h"

// The shape that a signal gets besides its colour, for players who do not tell red from
// yellow or green: the yellow signal a bright ring, the blue signal a bar across. (An evil
// ball already carries its cross; red, the waiting colour, stays plain.) In "Attention_6"
// the white balls to press get a dark dot where the false ones are red.
enum class ColourMark { kRing, kBar, kDot };
std::optional<ColourMark> MarkOfColour(const Colour& colour);
