#pragma once

#include <vector>

#include "draw/display_list.h"
#include "draw/viewport.h"
#include "feedback/presentation.h"

class Engine;

// Adds the effects' shapes above everything already in the list.
void AppendEffects(const std::vector<EffectView>& views, const Viewport& viewport,
                   DisplayList* list);

// A whole frame as a front end draws it: the engine's objects, then the presentation's
// effects at the engine's real time, then the keyboard's focus ring.
void BuildFrame(const Engine& engine, Presentation& presentation, const Viewport& viewport,
                DisplayList* list);
