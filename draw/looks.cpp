/*
 * Turns the game's float colours into drawn bytes and derives a button's look from its state.
 * StateOf picks the state, the two look functions shade or fade the float colour by it, and
 * FinalColour clamps and rounds, which is best done last so that shading works on unrounded
 * channels.
 */
#include "draw/looks.h"

#include <algorithm>
#include <cmath>

namespace {

// The scale brings alpha onto the byte range: an alpha of 0.4 with a scale of 255 gives 102.
std::uint8_t Channel(float value, float scale) {
  const float clamped = std::clamp(value * scale, 0.0f, 255.0f);
  return static_cast<std::uint8_t>(std::lround(clamped));
}

constexpr float kPressedShade = 0.72f;
constexpr float kDisabledAlpha = 0.4f;
constexpr float kDisabledTextAlpha = 0.75f;

}  // namespace

Rgba8 FinalColour(const Colour& colour) {
  return {Channel(colour.r, 1.0f), Channel(colour.g, 1.0f), Channel(colour.b, 1.0f),
          Channel(colour.a, 255.0f)};
}

ButtonState StateOf(const Button& button) {
  // Disabled wins over held, so a button switched off while pressed looks disabled.
  if (!button.enabled) return ButtonState::kDisabled;
  return button.held ? ButtonState::kPressed : ButtonState::kNormal;
}

Colour ButtonLook(const Colour& colour, ButtonState state) {
  switch (state) {
    case ButtonState::kNormal:
      return colour;
    case ButtonState::kPressed:
      return {colour.r * kPressedShade, colour.g * kPressedShade, colour.b * kPressedShade,
              colour.a};
    case ButtonState::kDisabled:
      return {colour.r, colour.g, colour.b, colour.a * kDisabledAlpha};
  }
  return colour;
}

Colour ButtonTextLook(const Colour& colour, ButtonState state) {
  if (state != ButtonState::kDisabled) return ButtonLook(colour, state);
  return {colour.r, colour.g, colour.b, colour.a * kDisabledTextAlpha};
}
