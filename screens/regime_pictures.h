#pragma once

#include <string_view>

#include "engine/object.h"

// The chooser cards' pictograms, one a regime, drawn by the game: a few balls in the
// regime's colours, placed as the regime places them.
const Picture* RegimePicture(std::string_view screen);

// The locked card's padlock.
const Picture* PadlockPicture();
