#pragma once

#include <vector>

#include "draw/display_list.h"
#include "draw/viewport.h"
#include "feedback/effect_views.h"

class Object;

// The primitives that draw these objects (in drawing order, back to front, as the engine's
// DrawOrder gives them) on the viewport: each object's sprite, then its picture, then its
// label, at the height it is drawn at in its room (engine/object.h), what the view places
// marked to be drawn beyond the field. With `effects`, the shapes of each effect come in just
// behind the first cover (an object that covers the screen: a panel's shade, the fading
// overlay of a change of screen, the ad card's cover) that stands in front of the object the
// effect belongs to, and after everything else where none does: an effect stays under
// whatever is laid over its object. The list's previous items are replaced; its storage is
// reused.
void BuildDisplayList(const std::vector<const Object*>& order, const Viewport& viewport,
                      DisplayList* list, const std::vector<EffectView>* effects = nullptr);

// The corner radius, in pixels, of a rounded rectangle `w` by `h` pixels drawn on the
// viewport: a share of its shorter side, at most a fixed part of a world unit, so that large
// panels keep the small buttons' corners.
float RoundedCorner(float w, float h, const Viewport& viewport);
