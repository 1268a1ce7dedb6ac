#pragma once

#include "sim/script.h"

// The page's read-only window on the game, for tests and measurements: the runner's queries
// (`screen`, `colour /Ball`, `store R1BestAve`, ...) answered on the page's own game, through
// `sharik.query(text)` in the page (web/query.js). It runs queries only: no command, so
// nothing asked through it changes the game, its store or its frames.
void OpenQueryWindow(const ScriptWorld& world);
