#pragma once

#include <optional>

#include "engine/colour.h"
#include "engine/geometry.h"
#include "feedback/effect_views.h"

// The shape that a signal gets besides its colour, for players who do not tell red from
// yellow or green: the yellow signal a bright ring, the blue signal a bar across. (An evil
// ball already carries its cross; red, the waiting colour, stays plain.) In "Attention_6"
// the white balls to press get a dark dot where the false ones are red.
// The mark of a ball of that colour, centre and radius; nullopt for a colour that is no signal.
std::optional<EffectView> ColourMarkOf(const Colour& colour, Point2 centre, float radius);
