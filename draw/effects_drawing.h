#pragma once

#include <vector>

#include "draw/display_list.h"
#include "draw/viewport.h"
#include "feedback/presentation.h"

class Engine;

// Adds the primitives of one effect's shape to the list's items.
void AppendEffect(const EffectView& view, const Viewport& viewport, std::vector<Primitive>* items);

// A whole frame as a front end draws it: the engine's objects with the presentation's effects
// at the engine's real time among them (each under whatever is laid over its object), then
// the keyboard's focus ring above everything, beyond the field too.
void BuildFrame(const Engine& engine, Presentation& presentation, const Viewport& viewport,
                DisplayList* list);
