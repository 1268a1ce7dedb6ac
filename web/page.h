#pragma once

#include "engine/engine.h"

class Game;

// What a page adds to the game once it is made, before its first screen: the tests' page
// opens its query window there (web/query_window.h); the player's page adds nothing.
using PageExtra = void (*)(Game& game);

// Starts the game on the page with these screens and returns; the frame loop goes on with the
// page. The page passes its address's parameters as arguments (`?ads-fill=no&bench` as
// `--ads-fill=no --bench`): the game's tunables, and for measuring only `--bench` with
// `--screen=NAME`, which opens that screen instead of the main menu. The page runs it once this
// tab holds the save (web/page/boot.js), so that the stores read what the last tab wrote.
int RunPage(const ScreenCatalog& screens, int argc, char** argv, PageExtra extra = nullptr);
