#pragma once

#include <vector>

#include "engine/object.h"

// The pictures of an achievement, drawn by the game itself: picture n for n steps reached
// (0 to 3). Each achievement has an emblem of its own on a medal whose metal and pips show
// the steps; each picture has a name of its own, "achievement-reaction-2" and the like.
std::vector<const Picture*> AchievementPictures(int ach_num);
