#pragma once

#include "engine/geometry.h"

// The field of play, in world units: landscape 16:9, the camera showing y from -5 to 5.
// Screens, cards and the drawing layer all measure it here.
inline constexpr float kFieldAspectWidth = 16.0f;
inline constexpr float kFieldAspectHeight = 9.0f;
inline constexpr float kFieldHalfHeight = 5.0f;
inline constexpr float kFieldHalfWidth = kFieldHalfHeight * kFieldAspectWidth / kFieldAspectHeight;
// What covers the whole field (a backdrop, a shade, the ad card's cover): its width rounded up
// to a tenth, so that no edge of the field is left uncovered.
inline constexpr Point2 kFieldCover{17.8f, 2.0f * kFieldHalfHeight};
