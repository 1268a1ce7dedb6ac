#pragma once

#include "engine/geometry.h"

// The field of play, in world units: landscape 16:9, the camera showing y from -5 to 5.
// Screens, cards and the drawing layer all measure it here.
inline constexpr float kFieldAspectWidth = 16.0f;
inline constexpr float kFieldAspectHeight = 9.0f;
inline constexpr float kFieldHalfHeight = 5.0f;
inline constexpr float kFieldHalfWidth = kFieldHalfHeight * kFieldAspectWidth / kFieldAspectHeight;
