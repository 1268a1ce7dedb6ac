#pragma once

#include <string>

#include "engine/object.h"

// Pictures of the screens' icon buttons, drawn by the game itself.
const Picture* QuitIcon();
// A gear: the settings.
const Picture* GearIcon();
// Three dots joined by two lines: share a result.
const Picture* ShareIcon();
// The day's card's marks: a ring for a training still to do, a white disc with a tick for one
// that is done (told apart by their shapes as well as their colours).
const Picture* OpenMark();
const Picture* DoneMark();

namespace layout {
// A square button that shows a picture instead of a text.
Object& IconButton(Object& parent, std::string name, Point2 at, float side, const Picture* icon);
}  // namespace layout
