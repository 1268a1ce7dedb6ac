#pragma once

#include "draw/display_list.h"
#include "draw/viewport.h"

class Object;

// The keyboard focus's look: a light ring around the focused button with a dark line inside
// it, seen on the dark field, on panels and on the blue buttons alike, each of the button's
// shape (round, rounded or square). Drawn last, above everything, with a gap so that the
// button's own looks stay as they are.
inline constexpr Colour kFocusRingColour{255.0f, 255.0f, 255.0f, 1.0f};
inline constexpr Colour kFocusEdgeColour{12.0f, 16.0f, 28.0f, 1.0f};
inline constexpr float kFocusGap = 0.05f;        // world units between the button and the ring
inline constexpr float kFocusRingWidth = 0.09f;  // world units

// Appends the ring around `button` (its box, its corners rounded as the button's; a circle
// for a round sprite) to the list.
void AddFocusRing(const Object& button, const Viewport& viewport, DisplayList* list);
