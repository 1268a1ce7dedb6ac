#pragma once

#include <functional>

#include "script/script.h"

class Game;

// What a script drives on this game, whose record `recorder` keeps (it must be attached).
// By default a frame steps the engine, until the game has asked to quit.
ScriptWorld GameWorld(Game& game, Recorder& recorder, std::function<void(float)> step = {});
