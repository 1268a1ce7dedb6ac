#pragma once

// A colour as the game writes it: red, green and blue on the 0 to 255 scale, alpha from 0 to 1.
struct Colour {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;
};

// Two colours are equal when the sum of the squared differences of their channels is below
// 1e-10; the reaction regimes use a ball's colour as its phase marker and rely on this.
bool operator==(const Colour& left, const Colour& right);
