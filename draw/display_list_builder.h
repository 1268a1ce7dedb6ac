#pragma once

#include <vector>

#include "draw/display_list.h"
#include "draw/viewport.h"

class Object;

// The primitives that draw these objects (in drawing order, back to front, as the engine's
// DrawOrder gives them) on the viewport: each object's sprite, then its picture, then its
// label. The list's previous items are replaced; its storage is reused.
void BuildDisplayList(const std::vector<const Object*>& order, const Viewport& viewport,
                      DisplayList* list);

// The corner radius, in pixels, of a rounded rectangle `w` by `h` pixels drawn on the
// viewport: a share of its shorter side, at most a fixed part of a world unit, so that large
// panels keep the small buttons' corners.
float RoundedCorner(float w, float h, const Viewport& viewport);
