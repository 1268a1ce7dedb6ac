#pragma once

#include "engine/object.h"

struct Regime;

// The chooser cards' pictograms, one a regime, drawn by the game: a few balls in the
// regime's colours, placed as the regime places them (its screen registers them,
// screens/regime_screens.h). Null for a regime whose screen gives none.
const Picture* RegimePicture(const Regime& regime);

// The locked card's padlock.
const Picture* PadlockPicture();
