#pragma once

#include "draw/display_list.h"
#include "engine/host.h"

// The picture of a result that a player shares, as a display list of its own size: the game's
// three balls and name, the date, the regime, what the result is (and across from it whether
// it was a new record), the result large, the record, and the skill's level with the streak,
// on a panel of the game's colours. The window saves it as a PNG file, the page hands
// it to the system's sharing.
inline constexpr int kSharePictureWidth = 1200;
inline constexpr int kSharePictureHeight = 675;

DisplayList SharePicture(const ResultPicture& picture);
