#include "feedback/colour_marks.h"

#include "feedback/ball_colours.h"

std::optional<ColourMark> MarkOfColour(const Colour& colour) {
  if (colour == kYellow) return ColourMark::kRing;
  if (colour == kBlue) return ColourMark::kBar;
  if (colour == Colour{255.0f, 255.0f, 255.0f, 1.0f}) return ColourMark::kDot;
  return std::nullopt;
}
