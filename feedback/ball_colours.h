#pragma once

#include "engine/colour.h"

// The balls' colours, as the game writes them. In the reaction regimes a ball's colour is
// also its phase: red while waiting, yellow while the reaction time runs.
inline constexpr Colour kRed{255.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Colour kYellow{255.0f, 242.0f, 0.0f, 1.0f};
inline constexpr Colour kBlue{0.0f, 206.0f, 255.0f, 1.0f};
inline constexpr Colour kWhiteBall{255.0f, 255.0f, 255.0f, 1.0f};  // Attention_6's true balls
