#pragma once

#include "engine/engine.h"

// Starts the game on the page with these screens and returns; the frame loop goes on with the
// page. The page passes its address's parameters as arguments: `--screen NAME` opens that
// screen instead of the main menu, for measuring only.
int RunPage(const ScreenCatalog& screens, int argc, char** argv);
