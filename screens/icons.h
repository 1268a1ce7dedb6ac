#pragma once

#include <string>

#include "engine/object.h"

// Pictures of the screens' icon buttons, drawn by the game itself.
const Picture* QuitIcon();
// A gear: the settings.
const Picture* GearIcon();

namespace layout {
// A square button that shows a picture instead of a text.
Object& IconButton(Object& parent, std::string name, Point2 at, float side, const Picture* icon);
}  // namespace layout
