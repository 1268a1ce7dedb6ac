#pragma once

#include "engine/colour.h"

// A chosen tab's or chip's look (the progress screen's regime, the chooser's skill), dark
// enough for its white text (4.7 : 1); the others keep the screen's own.
inline constexpr Colour kChosen{166.0f, 88.0f, 16.0f, 1.0f};
