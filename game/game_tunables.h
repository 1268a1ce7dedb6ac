#pragma once

#include <span>

#include "tunables/tunable.h"

// Every tunable of the game, in one table, as the rooms that read them declare them: the
// house-ads network's answers, then the interstitials' pacing. Every front end reads these
// from its command line or address, beside its own rows, and hands the values to the game
// (Game::Options::tunables).
std::span<const Tunable> GameTunables();
