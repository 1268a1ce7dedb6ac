#pragma once

#include "draw/display_list.h"
#include "engine/colour.h"
#include "engine/object.h"

// The colour of the letterbox bars around the field: the screens' background, so that the
// field seems to fill a screen of any shape.
inline constexpr Colour kBarsColour{28.0f, 36.0f, 58.0f, 1.0f};

// The game's colour (channels 0 to 255, alpha 0 to 1) as drawn: clamped and rounded.
Rgba8 FinalColour(const Colour& colour);

enum class ButtonState { kNormal, kPressed, kDisabled };
ButtonState StateOf(const Button& button);

// How every part of a button (its panel, text and picture) looks in a state. One rule for
// every button: pressed darkens, disabled fades; its text fades less than its face, so that
// a disabled button still says what it is, readably.
Colour ButtonLook(const Colour& colour, ButtonState state);
Colour ButtonTextLook(const Colour& colour, ButtonState state);
