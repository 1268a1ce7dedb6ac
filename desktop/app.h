#pragma once

#include "desktop/command_line.h"

// Runs the game in a window as the options say, until the player quits (or the script ends).
// The exit status: 0, 1 when the game could not start (no display, no font, no data folder)
// or a script's expect failed, 2 for a script error, 4 when another copy of the game holds the
// data folder (game/save_owner.h).
int RunApp(const Options& options);
